// What every new day does to the book in progress.

#include <algorithm>

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "platform/base/Numbers.h"
#include "publishing/sites/BookNet.h"
#include "writing/serial/Announce.h"
#include "writing/serial/SerialRules.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

namespace {

using Item = TheUpdateingBookItem;

// Takes one day off the film's run. A released film then earns its daily figure times the interest
// left: with 10,000 a day and an interest falling from 0.5 to 0.4, that is 4,000.
void ScreenFilm(Item& book) {
    constexpr float dailyFall = 0.1F;
    double& interest = book.Xiaoshou[Item::Screening];
    if (interest == Item::none)
        return;
    interest -= dailyFall;
    if (book.Sign5 != ContractState::Released)
        return;
    if (interest < 0) {
        interest = Item::none;
        Announce::Notice({"电影放映已经结束了！"});
        return;
    }
    const std::int64_t takings = TruncateToInt64(interest * static_cast<double>(book.San[Item::DailyBoxOffice]));
    book.AddIncome(Item::BoxOffice, takings);
    Main::AddMoney(takings);
    Announce::Progress(TaskType::HighestPiaoFang, book.Shourus[Item::BoxOffice]);
}

// Updateday has just been raised, so the sixth idle day is the first to cost anything. The loss
// compounds daily: 1000 readers become 980, and a score of 8 becomes 7.6.
void DecayWhenIdle(Item& book, bool excused) {
    constexpr double daysOfPatience = 5;
    constexpr float readersKept = 0.98F;
    constexpr double scoreKept = 0.95;
    if (book.Updateday <= daysOfPatience)
        return;
    if (excused) {
        Announce::Ticker("因为“推进”效果，长时间断更并没有导致分数和读者减少。");
        return;
    }
    book.Users *= readersKept;
    book.Scoer *= scoreKept;
}

// The loss grows with the idle days: at a site rate of 2 it is 2 on the first day, 4 on the second
// and 6 on the third.
void HotDes(Item& book) { book.HotNow = std::max(0.0, book.HotNow - BookNet::S->Hotdes(book.Net) * book.Updateday); }

// At or above the site's limit the readers are redrawn within 5% of it, so they may also fall.
// Below it they grow only with a shown score above 6.
void DriftReaders(Item& book) {
    if (book.Users >= BookNet::S->HigestUser(book.Net))
        book.Users = TheUpdatingBook::DrawReaderCeiling();
    else if (book.GoalScoer > SerialRules::passingScore && book.Users < TheUpdatingBook::DrawReaderCeiling())
        book.Users += SerialRules::DailyNewReaders(book, Role::Fans);
}

// Five days take a period from 0 to 1, the point at which CopiesCredited counts it in full.
void AdvanceSales(Item& book) {
    constexpr float dailyProgress = 0.2F;
    if (book.Xiaoshou[Item::SalesPeriod] != Item::none)
        book.Xiaoshou[Item::SalesPeriod] += dailyProgress;
}

} // namespace

void TheUpdatingBook::DayPlus() {
    if (!Uploading)
        return;
    Item& book = CurrentBook();
    ScreenFilm(book);
    // Counted before the decay and the cooling, which both read it. Publish sets it to 0, so the
    // first new day after a chapter is idle day 1.
    book.Updateday += 1;
    DecayWhenIdle(book, Follows(Strategy::NoIdleDecay));
    HotDes(book);
    DriftReaders(book);
    AdvanceSales(book);
    Announce::Progress(TaskType::UserNum, TruncateToInt(book.Users));
}

} // namespace ink
