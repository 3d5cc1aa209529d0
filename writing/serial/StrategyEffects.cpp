// What the strategy in force may bring after a chapter. The strategies that always act do so in the rules they change.

#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "day/clock/Main.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "publishing/serialhud/UploadingShow.h"
#include "publishing/sites/BookNet.h"
#include "writing/serial/Announce.h"
#include "writing/serial/SerialRules.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

namespace {

using Item = TheUpdateingBookItem;

constexpr float aTenthMore = 1.1F;
constexpr int leastEnergy = 30;
constexpr int mostEnergy = 49;
constexpr double extraHotness = 30;

// The caller must pair the run with the figure that belongs to it. The raised figure is stored, so
// repeated boosts compound: 1000 becomes 1100, then 1210. Without a running period or screening,
// neither the figure nor the ticker is touched.
void BoostWhileRunning(Item& book, Item::Run run, Item::Figure figure, const char* line) {
    if (book.Xiaoshou[run] == Item::none)
        return;
    book.San[figure] = TruncateToInt64(static_cast<float>(book.San[figure]) * aTenthMore);
    Announce::Ticker(line);
}

// Uses the same formulas as the growth after a chapter, but with the true score and the shown
// hotness, and multiplies the result by a random factor from 1 to 3.
double DrawExtraFans(const Item& book) {
    const double growth = SerialRules::ReaderGrowth(book.Rank, BookNet::S->Quna(book.Net), book.Scoer, book.Hot);
    return SerialRules::FanGrowth(growth, Role::Fans) * RandomFloat(1, 3);
}

// Carries out a strategy that acts once per chapter. The others, and None, end in the default
// branch: their effect lies in the code that asks Follows.
void Act(Strategy strategy, Item& book) {
    switch (strategy) {
    case Strategy::RefundInspiration:
        // The whole investment comes back, less any fraction. It must still be in book.Light at
        // this point, so that field may not be cleared earlier in the chapter's steps.
        Role::Light = SaturatingAdd(Role::Light, TruncateToInt(book.Light));
        Announce::Ticker("返还投入的灵感！");
        break;
    case Strategy::RestoreEnergy:
        Role::SetEnegy(SaturatingAdd(Role::Enegy(), RandomInt(leastEnergy, mostEnergy + 1)));
        Announce::Ticker("恢复了一定体力");
        break;
    case Strategy::MoreReaders:
        book.Users *= aTenthMore;
        Announce::Ticker("因为策略所以订阅有所增加");
        break;
    case Strategy::MoreFans:
        Role::Fans += DrawExtraFans(book);
        Announce::Ticker("因为策略所以粉丝增加");
        break;
    case Strategy::MoreHotness:
        // This has to come after Publish, which sets HotNow anew and would wipe out the addition.
        book.HotNow += extraHotness;
        Announce::Ticker("因为策略所以热度上升");
        break;
    case Strategy::Tips:
        // The tip goes straight to the author's money and is not entered in the book's income,
        // unlike the chapter pay.
        Main::AddMoney(BookNet::S->Money(book.Net));
        Announce::Ticker("因为策略获得打赏");
        break;
    case Strategy::MoreSales:
        BoostWhileRunning(book, Item::SalesPeriod, Item::PeriodCopies, "因为策略所以销量增加！");
        break;
    case Strategy::MoreBoxOffice:
        BoostWhileRunning(book, Item::Screening, Item::DailyBoxOffice, "因为策略所以票房增加！");
        break;
    default:
        break;
    }
}

} // namespace

// CompleteChapter calls this once the score, offers and pits are settled. The strategy acts after
// about half of the chapters.
void TheUpdatingBook::ChargeType() {
    Item& book = CurrentBook();
    if (RandomFloat(0, 1) >= 0.5F)
        Act(static_cast<Strategy>(Type), book);
    RoleManager::Instance().DecreaseCelveChapter();
    // The badge is drawn before the strategy ends, so that it still names the one just used until the next is chosen.
    UploadingShow::S->InitCelveShow();
    // Chapter already counts the one just completed, so a strategy ends at 5, 10, 15 and so on,
    // whenever it was chosen.
    if (book.Chapter % SerialRules::chaptersPerStrategy == 0)
        Type = static_cast<int>(Strategy::None);
}

} // namespace ink
