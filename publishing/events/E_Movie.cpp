/*
 * Runs a film's first-day box office up on the card and then books it. The figure is fixed in the
 * first frame, so the count, the payment and the notice all use the same Piaof. OnFrame only moves
 * the display; Close does nothing until the count is over, and then changes the author, the book
 * and the events together.
 */
#include "publishing/events/E_Movie.h"

#include <fmt/format.h>

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "platform/base/Numbers.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progress/counters/AchievementManager.h"
#include "publishing/events/Earnings.h"
#include "publishing/events/EventMake.h"
#include "save/slots/ArchiveMgr.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

void E_Movie::Describe(TypeBuilder<E_Movie>& type) {
    type.Link("P", &E_Movie::pI).Link("btn_continue", &E_Movie::btn_continue).Operation("Close", &E_Movie::Close);
}

void E_Movie::OnFirstFrame() { Piaof = FirstDayBoxOffice(MarketValue::Of(TheUpdatingBook::CurrentBook())); }

void E_Movie::OnFrame() {
    // Once the count is over the label keeps its final figure, and the caption is set only in the
    // frame that ends it.
    if (Mtime.IsOver())
        return;
    Mtime.Advance();
    // The count is linear: with a Piaof of 1000000, five of the ten seconds show 500000.
    pI->SetText("首日票房" + FormatFixed(Mtime.Between(0, static_cast<float>(Piaof)), 0));
    if (Mtime.IsOver())
        btn_continue->Caption()->SetText("继续");
}

void E_Movie::Close() {
    constexpr double fanGrowth = 1.2F;
    if (!Mtime.IsOver())
        return;
    TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
    AchievementManager& progress = AchievementManager::Instance();
    EventMake& events = *EventMake::S;

    events.Days[EventMake::premiereDate] = 0;
    events.Moon[EventMake::premiereDate] = 0;
    GetNode().Destroy();

    // The fans grow before the task is told, so it gets the new total.
    Role::Fans *= fanGrowth;
    progress.ChangeProcess(TaskType::FansNum, Role::Fans);
    Main::AddMoney(Piaof);
    // San takes this day's figure alone, while Shourus adds it to the running total, which stops
    // at the type's limit instead of overflowing.
    book.San[book.DailyBoxOffice] = Piaof;
    book.Shourus[book.BoxOffice] = SaturatingAdd(book.Shourus[book.BoxOffice], Piaof);
    progress.ChangeProcess(TaskType::HighestPiaoFang, book.Shourus[book.BoxOffice]);
    book.Sign5 = ContractState::Released;
    book.Xiaoshou[book.Screening] = 1;

    events.CreatTongzhi({"《" + book.Name + "》改编的电影已经上映了！！",
                         fmt::format("首日票房就已经突破了{}元!\n让我们看看接下来会发生什么！", Piaof)});
    // Saving comes last, so that the checkpoint holds the payment, the new contract state and the
    // started screening.
    ArchiveMgr::Instance->CheckpointSave(CheckpointOrder::AutomaticFirst);
}

} // namespace ink
