/*
 * Carries one book from upload to finish, with Uploading as the main switch: OnFrame, the update
 * button and the finish all turn back while it is false, because CurrentBook throws once the
 * record is gone. A frame first applies sleep and rest, then runs the hour step and totals the
 * income, and moves readers and sales only while the clock runs. The button picks one action from
 * the author's mode and the state of the book. Finishing waits for a server's answer, so its later
 * steps check again that there is still a book.
 */
#include "writing/serial/TheUpdatingBook.h"

#include <numeric>

#include <fmt/format.h>

#include "day/activities/LightandStudy.h"
#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "day/clock/Main.h"
#include "framework/confirm/Event.h"
#include "framework/events/EventCenter.h"
#include "framework/events/TheMessage.h"
#include "framework/panels/PanelMgr.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/serialhud/UploadingShow.h"
#include "publishing/sites/BookNet.h"
#include "writing/catalogue/Fitness.h"
#include "writing/drafting/CreatBook.h"
#include "writing/drafting/TheCreating.h"
#include "writing/effects/ThinkandCom.h"
#include "writing/investment/LightSlider.h"
#include "writing/serial/Announce.h"
#include "writing/serial/SerialRules.h"

namespace ink {

namespace {

using Item = TheUpdateingBookItem;

bool AuthorIs(RoleType mode) { return Role::S->NowMod.type == mode; }

void Refuse(const std::string& reason) {
    PanelMgr::Instance->OpenFloatWindow(reason);
    ThinkandCom::S->Addthink(reason);
}

// Adds up the slots before TotalIncome and overwrites that slot, so running it on each frame
// counts nothing twice.
void SumIncome(Item& book) {
    book.Shourus[Item::TotalIncome] = std::accumulate(book.Shourus.begin(), book.Shourus.begin() + Item::TotalIncome,
                                                      std::int64_t{0}, SaturatingAdd<std::int64_t>);
}

/// Credits the copies of the running sales period, and pays for them once it is over.
void FollowSales(Item& book) {
    if (book.Shourus[Item::CopiesSold] == 0)
        return;
    double& progress = book.Xiaoshou[Item::SalesPeriod];
    std::int64_t& credited = book.San[Item::CreditedCopies];
    // The last crediting and the payment fall in different calls. With 1000 copies in the period,
    // credited first climbs to 1000, and a later call pays once progress has reached 1.
    if (credited < book.San[Item::PeriodCopies] && progress != Item::none) {
        credited = SerialRules::CopiesCredited(book.San[Item::PeriodCopies], progress);
    } else if (progress >= 1) {
        // PeriodCopies keeps its value and credited goes back to 0 below, so this mark is what
        // stops the first branch from crediting the same period again.
        progress = Item::none;
        Announce::Notice({"本期销量已经接近尾声了，出版社会马上把剩下的办税发过来。", "请继续努力！"});
        // A copy pays 1, so the same number serves as money and as income.
        Main::AddMoney(credited);
        book.AddIncome(Item::CopiesSold, credited);
        credited = 0;
    }
}

void OfferNewBook() {
    CreatBook::IsWriting = false;
    EventCenter::Call(EventDef::MainPanel, MainPanelMessage(TheMessageType::MainDownBgShowHide));
    MainPanelMessage caption(TheMessageType::ChangeCreateAndEndBtnTxt);
    caption.theStr = "创作";
    EventCenter::Call(EventDef::MainPanel, caption);
}

} // namespace

void TheUpdatingBook::Describe(TypeBuilder<TheUpdatingBook>& type) {
    type.TemplatePath("Title", &TheUpdatingBook::Title);
}

void TheUpdatingBook::OnCreate() {
    S = this;
    Uploading = false;
    UpWriting = false;
}

// Both hours start equal, so the time before this scene does not look like hours still to be
// worked through.
void TheUpdatingBook::OnFirstFrame() { Tim.fill(Main::S->TimeShow()); }

void TheUpdatingBook::OnFrame() {
    Tim[0] = Main::S->TimeShow();
    if (!Uploading)
        return;
    // Goes before the hour step, which must find UpWriting already cleared at bedtime.
    CheckMethod();
    Updating(Tim[0], Tim[1]);
    SumIncome(CurrentBook());
    // A stopped clock freezes readers, rank and sales, but the sales report and the display below
    // carry on.
    if (Main::TimeFlow)
        Dingyue();
    ReportSales();
    UploadingShow::S->Follow(CurrentBook());
}

// Fills the record from top to bottom, and later fields read earlier ones: Net comes before
// readers, scores and word count, Natures before Total, and Rank before the hotness. The caller
// supplies the record, and UpdatingBook must hold one by the next frame, when OnFrame asks for it.
void TheUpdatingBook::CreatNewBook(const std::string& Name, TheUpdateingBookItem& book) {
    TheCreating& draft = *TheCreating::S;
    const BookNet& sites = *BookNet::S;

    book.Name = Name;
    book.Themetext = draft.TTN[0];
    book.Typetext = draft.TTN[1];
    Announce::Progress(TaskType::ChooseThemeTimes, book.Themetext);
    book.Natures = draft.TheEndNum;
    book.Net = sites.Net;
    book.Users = SerialRules::FirstReaders(Role::Fans, sites.HigestUser(book.Net), RandomFloat(0.2F, 0.4F));
    book.Rank = SerialRules::unranked;
    book.Now = "未签约";
    book.Chapter = 1;
    Announce::Progress(TaskType::HighestChapter, book.Chapter);
    Announce::Progress(TaskType::UserNum, TruncateToInt(book.Users));
    book.NowZiShu = Item::none;

    book.Total = SerialRules::SumOf(book.Natures);
    book.JichuScore = sites.GetScoer(book.Net, static_cast<float>(book.Total));
    book.FitScoer = SerialRules::FitScore(Fitness::S->Fit(book.Typetext, book.Themetext));
    book.GoalScoer = book.Scoer = book.FitScoer + book.JichuScore;
    book.Hot = book.HotNow =
        SerialRules::TargetHotness(book.JichuScore, Fitness::S->Hot(book.Typetext, book.Themetext), book.Rank);
    book.LightScoer = sites.LightNeed(book.Net);
    book.Zishu = WordsPerChapter(book.Net);
    book.Xiaoshou.fill(Item::none);

    // The keywords were copied into the record above, so the draft can let go of them now.
    draft.ThemeName({});
    Uploading = true;
}

double TheUpdatingBook::InspirationNeed() const {
    const Item& book = CurrentBook();
    // LowerNeed swaps the fit for this calculation only. The score and hotness stored in the book
    // keep the real fit.
    return SerialRules::InspirationNeed(
        book, Follows(Strategy::LowerNeed) ? SerialRules::frugalFit : Fitness::S->Fit(book.Typetext, book.Themetext));
}

// Bedtime stops the writing, and the first moment of rest afterwards presses the button for the player. So does the
// first rest in a scene, which leads on from an upload or a load.
void TheUpdatingBook::CheckMethod() {
    if (AuthorIs(RoleType::Sleep) && UpWriting) {
        UpWriting = false;
        isDoSelfUpdate = false;
    } else if (AuthorIs(RoleType::Rest) && !isDoSelfUpdate && CurrentBook().Chapter != 0) {
        // Set before the press, so there is one automatic press whatever the button does. It also
        // protects a pause by hand: that too puts the author in Rest, and without the flag the
        // next frame would resume the writing.
        isDoSelfUpdate = true;
        Button_UpDate();
    }
}

void TheUpdatingBook::Dingyue() {
    Item& book = CurrentBook();
    // A perfect score works out to rank 0.
    if (SerialRules::ShownRank(book.Rank, book.Updateday) && TruncateToInt(book.Rank) <= 0)
        book.Rank = 1;
    UploadingShow::S->ShowRank(SerialRules::ShownRank(book.Rank, book.Updateday));
    FollowReaders();
    FollowSales(book);
}

void TheUpdatingBook::FollowReaders() {
    constexpr float timerSpeed = 5;
    constexpr float timerLimit = 3;
    constexpr double stepsToClose = 5;
    const double readers = CurrentBook().Users;
    if (readers == UserGoal)
        return;
    // At speed 5 and limit 3, a step comes once the frame times add up to more than 0.6.
    Changetime += timerSpeed * frameTime;
    if (Changetime <= timerLimit)
        return;
    Changetime = 0;
    // Closes a fifth of the gap, upwards or downwards. From 0 towards 1000 readers the shown count
    // goes 200, 360, 488, in ever smaller steps.
    UserGoal += (readers - UserGoal) / stepsToClose;
    DingyueNotice();
    UploadingShow::S->ShowReaders(UserGoal);
}

// Works on the shown count, not the book's own, so the news matches what the player sees. One call
// passes one record at most; a leap over several is announced step by step.
void TheUpdatingBook::DingyueNotice() const {
    int& record = Role::S->HighestDingyue;
    if (UserGoal <= record || record >= SerialRules::noMoreRecords)
        return;
    Announce::Notice(
        {fmt::format("订阅人数达到新高:{}人了！新的外出场景已经可用了！", record), "让我看看它到底能吸引多少读者"});
    const SerialRules::NextRecord next = SerialRules::RecordAfter(record);
    // Writes through the reference into Role, after the notice above has quoted the record just
    // beaten.
    record = next.readers;
    if (next.outings)
        LightandStudy::S->Level = *next.outings;
}

void TheUpdatingBook::ReportSales() {
    constexpr float maxTime = 2;
    const Item& book = CurrentBook();
    if (book.Shourus[Item::CopiesSold] < 1)
        return;
    // Time gathers only once a copy has been sold, and then one report goes out per 2 units of
    // frame time.
    timer += frameTime;
    if (timer < maxTime)
        return;
    timer = 0;
    Announce::Progress(TaskType::BookSale, book.CopiesSoFar());
}

void TheUpdatingBook::Button_UpDate() {
    if (!Uploading)
        return;
    const Item& book = CurrentBook();
    // The first match wins, so the order matters. A book written to its end can be finished
    // without energy, but with no energy left a press is refused even in the middle of writing. A
    // chapter already started resumes without asking for a strategy or inspiration again.
    if (AuthorIs(RoleType::Sleep)) {
        Refuse("睡觉呢！");
    } else if (book.IsWrittenToTheEnd()) {
        AskToFinish();
    } else if (Role::Enegy() == 0) {
        Refuse("没体力了！");
    } else if (AuthorIs(RoleType::Working)) {
        UpWriting = false;
        Role::S->NowMod = Main::S->Getmod(RoleType::Rest);
    } else if (book.IsChapterStarted()) {
        CreatConfirm();
    } else if (Follows(Strategy::None) && (book.Chapter == 1 || book.Chapter % SerialRules::chaptersPerStrategy == 0)) {
        Celue();
        Announce::Hint(Guide::ChoosingStrategy);
    } else {
        LightSlider::S->CreatSlider();
    }
}

void TheUpdatingBook::CreatConfirm() {
    // The flag and the mode belong together: CheckMethod looks at UpWriting to know that sleep has
    // interrupted a chapter.
    UpWriting = true;
    Role::S->NowMod = Main::S->Getmod(RoleType::Working);
}

void TheUpdatingBook::Celue() {
    // A window on its way out counts as closed, while one still open is kept, so repeated presses
    // do not stack windows.
    if (!strategyWindow_ || strategyWindow_->IsBeingDestroyed())
        strategyWindow_ = &UIUtil::InstantiateStretched(Title, *FindInScene("Event2"));
}

void TheUpdatingBook::ChnageLight(int LightCut) {
    constexpr int lowInspiration = 9;
    Role::Light -= LightCut;
    // Tested after the cut: 20 less 11 leaves 9 and gives the hint, 20 less 10 does not.
    if (Role::Light <= lowInspiration)
        Announce::Hint(Guide::LowInspiration);
    Role::ChangeLight();
    CurrentBook().Light = LightCut;
    UploadingShow::S->ShowWords(CurrentBook());
}

void TheUpdatingBook::AskToFinish() {
    // Holds back further presses until OnFinishTime clears the flag, so one finish sends one
    // request.
    if (searchFinishTiming)
        return;
    searchFinishTiming = true;
    // The answer may come after this component is gone, hence the handle and the test before its
    // use.
    RoleManager::Instance().GetServiceTimeStamp([self = Handle(this)](std::int64_t time) {
        if (self)
            self->StartRoutine(self->OnFinishTime(time));
    });
}

Routine TheUpdatingBook::OnFinishTime(std::int64_t time) {
    // While a slow server was answering, a window about the book may have opened, and it still needs the book.
    while (Old::Event::S->IsWindowOpen())
        co_await NextFrame();
    searchFinishTiming = false;
    // The book may have been finished during the wait.
    if (!Uploading)
        co_return;
    // No valid time means no server. The player may still force the finish, which then skips
    // SaveFinishBook; ReallyFinishBook checks Uploading again, as the click comes later.
    if (time <= 0) {
        PanelMgr::Instance->OpenCommonHint(
            "没联网的情况下完结无法获得完本离线收益哦，也无法在历史作品中查看该作品，请慎重",
            [] { S->ReallyFinishBook(); }, {}, "强制完结", "去联网");
        co_return;
    }
    // Has to come before ReallyFinishBook, which destroys the record being saved.
    RoleManager::Instance().SaveFinishBook(CurrentBook(), time);
    ReallyFinishBook();
    RoleManager::Instance().InitOfflineAlert();
}

void TheUpdatingBook::ReallyFinishBook() {
    if (!Uploading)
        return;
    // Refers into UpdatingBook, so each use of it must stay above the reset below.
    const Item& book = CurrentBook();
    Type = static_cast<int>(Strategy::None);
    RoleManager::Instance().ClearCelveChapter();
    FinshBook::S->SetFinsh(book);
    Announce::Notice(
        {fmt::format("恭喜！\n《{}》已经完结，共{}章{}字。\n为您赚的了{}元！", book.Name, book.Chapter,
                     SaturatingMultiply(book.Chapter, WordsPerChapter(book.Net)), book.Shourus[Item::TotalIncome]),
         "希望作者你再接再厉！"});

    // The bonus is for signed books only, while the fans below come with any finish.
    if (book.Sign1 == ContractState::Signed)
        Main::AddMoney(SerialRules::FinishingBonus(book.GoalScoer, BookNet::S->GetNetParam(book.Net), book.Chapter));
    Role::Fans += SerialRules::FansForFinishing(book.Users, book.Keng);
    Announce::Progress(TaskType::FansNum, Role::Fans);

    UploadingShow::S->InitCelveShow();
    UploadingShow::S->HideUpload();
    Announce::Progress(TaskType::BookScoreWhenFinish);
    // The record and the switch go together; with Uploading left true, the next OnFrame would
    // throw in CurrentBook.
    UpdatingBook.reset();
    Uploading = false;
    OfferNewBook();
}

} // namespace ink
