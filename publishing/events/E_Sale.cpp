/*
 * Empties a shelf of books while the sales figure of a launch runs up, and then books the result.
 * OnCreate fills the shelf, and OnFirstFrame fixes both end values before the count. OnFrame
 * drives shelf and figure from the same Stime as long as Bsale is set, and EndCount clears it.
 * Tongzhi pays the royalty and opens the sales period, using the salebook fixed at the start.
 */
#include "publishing/events/E_Sale.h"

#include <fmt/format.h>

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/counters/AchievementManager.h"
#include "publishing/events/Earnings.h"
#include "publishing/events/EventMake.h"
#include "publishing/serialhud/UploadingShow.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

constexpr int booksOnShelf = 91;

// Gives the value at which the shelf's countdown stops; more fans mean a lower one and an emptier
// shelf. No fans give 90, 10000 give 90 - 20 = 70, and from 44500 on it stays at 1.
float LastBookSold(double fans) {
    constexpr double fansPerBook = 500;
    return std::max(1.0F, static_cast<float>(booksOnShelf - 1 - fans / fansPerBook));
}

} // namespace

void E_Sale::Describe(TypeBuilder<E_Sale>& type) {
    type.TemplatePath("Book", &E_Sale::Book)
        .Link("Shelf", &E_Sale::Shelf)
        .Links("Smen", &E_Sale::Smen)
        .Link("Shu", &E_Sale::Shumai)
        .Link("btn_continue", &E_Sale::btn_continue);
}

void E_Sale::OnCreate() {
    S = this;
    // OnFrame finds the books by child index, so all of them must be on the shelf before the count
    // starts.
    for (int i = 0; i < booksOnShelf; ++i)
        Instantiate(Book, *Shelf);
}

void E_Sale::OnFirstFrame() {
    Sales = LastBookSold(Role::Fans);
    // Reseeding from the clock comes first, so that any random draw made for the copies does not
    // repeat an earlier sequence.
    TheDevice().random->Reseed(static_cast<std::uint64_t>(TheDevice().clock.UnixMilliseconds()));
    salebook = CopiesSoldAtLaunch(MarketValue::Of(TheUpdatingBook::CurrentBook()));
}

void E_Sale::OnFrame() {
    if (!Bsale)
        return;
    Stime.Advance();
    // A sold book turns clear and keeps its place, or the layout would close the gap. The last book is for show.
    // The shelf empties from the top, since the buyers hide its lower rows.
    const int sold = std::min(TruncateToInt(Stime.Between(booksOnShelf, Sales)), booksOnShelf - 1);
    // The count starts at 91, which the limit lowers to 90, so child 0 clears first. An end value
    // of 70 clears up to child 20. As the value never falls below 1, child 89 is the last that can
    // go, and child 90 stays.
    Shelf->Child(booksOnShelf - 1 - sold).Get<Image>()->SetAlpha(0);
    Shumai->SetText(fmt::format("实时销量：{}", TruncateToInt(Stime.Between(0, static_cast<float>(salebook)))));
    if (Stime.IsOver())
        EndCount();
}

void E_Sale::EndCount() {
    // The buyers leave only now, which uncovers the lower rows that are still full.
    for (const Handle<Node>& buyer : Smen)
        buyer->SetActive(false);
    btn_continue->Caption()->SetText("继续");
    Bsale = false;
}

void E_Sale::Tongzhi() const {
    constexpr double authorsShare = 0.5;
    constexpr double readerGrowth = 1.2F;
    TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
    // The fraction is dropped: 1001 copies give a royalty of 500.
    const std::int64_t royalty = TruncateToInt64(salebook * authorsShare);

    // The copies overwrite the period's figure, and the credited copies and the period itself
    // start from 0. Shourus takes the royalty, not the copies, and adds it to what is there.
    book.San[book.PeriodCopies] = salebook;
    book.San[book.CreditedCopies] = 0;
    book.Shourus[book.CopiesSold] = SaturatingAdd(book.Shourus[book.CopiesSold], royalty);
    book.Xiaoshou[book.SalesPeriod] = 0;
    // The readers grow by a fifth before the task is told, so it counts the new total.
    book.Users *= readerGrowth;
    AchievementManager::Instance().ChangeProcess(TaskType::UserNum, TruncateToInt(book.Users));
    Main::AddMoney(royalty);

    EventMake::S->CreatTongzhi({fmt::format("《{}》的首发销量已经出炉了！\n总共卖出了{}本！", book.Name, salebook),
                                "销量还会继续增长一段时间，我已经迫不及待想看看最终销量了！"});
    UploadingShow::S->Sales->SetActive(true);
}

} // namespace ink
