/*
 * Holds the table of how well types and themes go together, and rolls a new trending pair when a
 * month begins. OnCreate publishes the component, OnFirstFrame loads the table and picks the first
 * trend, and OnFrame then keeps the label current and watches the day. Fit and Hot answer
 * questions from the table and the trend, so they give meaningful results only after the first
 * frame.
 */
#include "writing/catalogue/Fitness.h"

#include "day/clock/Main.h"
#include "framework/tables/TextResource.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Label.h"
#include "publishing/events/EventMake.h"
#include "publishing/notices/MessageText.h"
#include "writing/catalogue/Catalogue.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Fitlist, Theme)

namespace {

struct ListFit {
    std::vector<Fitlist> Type;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(ListFit, Type)
};

std::string RandomType() { return std::string(RandomEntry(bookTypes)); }
std::string RandomTheme() { return std::string(RandomEntry(bookThemes)); }

} // namespace

void Fitness::Describe(TypeBuilder<Fitness>& type) { type.Link("Hottttext", &Fitness::Hottttext); }

void Fitness::OnCreate() {
    S = this;
    ChangeHot = false;
}

void Fitness::OnFirstFrame() {
    A = ReadTextResource<ListFit>("Fitness").Type;
    Hots[0] = RandomType();
    Hots[1] = RandomTheme();
}

void Fitness::OnFrame() {
    // The label is written only when the trend differs from what it shows. The shown pair starts
    // out empty, so the first trend is written too.
    if (shownHots_ != Hots) {
        shownHots_ = Hots;
        Hottttext->SetText(Hots[0] + '\n' + Hots[1]);
    }
    // Any other day arms the flag, and the first frame of day 1 uses it up, so a day that lasts
    // many frames rolls only once. A game that starts on day 1 keeps its first trend until the
    // next month.
    if (Main::Day != 1) {
        ChangeHot = true;
    } else if (ChangeHot) {
        ChangeHot = false;
        RollTrend();
        AnnounceTrend();
    }
}

double Fitness::Fit(std::string_view Type, std::string_view Theme) const {
    // Cell 0 of a row is the type's name, so at() throws on an empty row.
    const auto row = std::ranges::find_if(A, [&](const Fitlist& each) { return each.Theme.at(0) == Type; });
    if (row == A.end())
        throw std::invalid_argument(fmt::format("the fit table has no row for the type \"{}\"", Type));
    const auto position = IsBookTheme(Theme) ? std::ranges::find(bookThemes, Theme) - bookThemes.begin() : 0;
    // The name in cell 0 shifts the themes by one: the second theme has position 1 and its fit is
    // in cell 2. An unknown theme has position 0 and reads cell 1.
    const std::string& fit = row->Theme.at(static_cast<std::size_t>(position) + 1);
    Log::Info("搭配指数：-------{}", fit);
    return ParseNumber<double>(fit).value();
}

int Fitness::Hot(std::string_view typetext, std::string_view themetext) const {
    constexpr int trending = 50;
    constexpr int ordinary = 10;
    // Each half adds 50 if it is in fashion and 10 if not, so a book that matches only the type
    // gets 50 + 10 = 60.
    return (themetext == Hots[1] ? trending : ordinary) + (typetext == Hots[0] ? trending : ordinary);
}

// One month in ten follows the author's book altogether, and one follows its type and keeps the theme.
void Fitness::RollTrend() {
    constexpr int followsBook = 0;
    constexpr int followsType = 1;
    // Gives 0 to 9. The eight values from 2 up pick both names at random, without regard to the
    // author's book.
    const int roll = RandomInt(0, 10);
    if (roll > followsType) {
        Hots[0] = RandomType();
        Hots[1] = RandomTheme();
        return;
    }
    // With no TheUpdatingBook to ask, the trend falls back to the first type and the first theme
    // of the catalogue.
    if (!TheUpdatingBook::S) {
        Hots = {std::string(bookTypes[0]), std::string(bookThemes[0])};
        return;
    }
    const TheUpdateingBookItem* book = TheUpdatingBook::BookInProgress();
    // On a roll of 1 only this half changes and last month's theme stays. If no book is in
    // progress, random names stand in for the book's.
    Hots[0] = book != nullptr ? book->Typetext : RandomType();
    if (roll == followsBook)
        Hots[1] = book != nullptr ? book->Themetext : RandomTheme();
}

void Fitness::AnnounceTrend() const {
    MessageText::S->CreatMessage("新的热门趋势出现：" + Hots[0] + '/' + Hots[1]);
    const TheUpdateingBookItem* book = TheUpdatingBook::BookInProgress();
    // One matching half is enough for the notice. RollTrend has to run first, as the comparison is
    // with the new pair.
    if (book != nullptr && (book->Typetext == Hots[0] || book->Themetext == Hots[1]))
        EventMake::S->CreatTongzhi(
            {"作者大人！我们的作品的搭配和本月的流行话题符合！预计作品的热度和订阅都会有所增加！"});
}

} // namespace ink
