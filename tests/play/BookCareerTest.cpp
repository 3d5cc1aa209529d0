/*
 * Plays an author's career in the running game: letters and contracts, cards for a first score, a
 * sale and a film premiere, the quarterly award and the closing summary. The tests write state
 * straight into the game's singletons, move the calendar, then go on as a player would, with taps,
 * frames and notices. Afterwards the labels on screen are compared with the stored book, the money
 * and the counters. State and date must stand before time runs on to an event. Reading the notices
 * also clears them, so a check sees what has come since the last reading.
 */
#include "RoleInfo.pb.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "publishing/events/E_Sale.h"
#include "publishing/events/EventMake.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/letters/Hetong.h"
#include "publishing/letters/LetterManerge.h"
#include "save/record/RoleDataModel.h"
#include "tests/support/CareerTest.h"

namespace ink {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BookCareerTest : public CareerTest {
protected:
    void SetUp() override {
        StartCareer();
        RoleDataModel::Instance().GetBookData().set_forechapterdingyueshouru(500);
    }

    static LetterManerge& Mailbox() { return *LetterManerge::S; }
    static RoleData::AchievementData& Counters() { return RoleDataModel::Instance().GetAchievementData(); }

    // The pointer to member picks the template, so Offer(&Letters::TV, "网走") sends Letterjson.TV
    // in the name of 网走. The letter is addressed to Role::Name, so the career has to be started
    // before the call.
    static void Offer(LetterTemplate Letters::*kind, const std::string& sender) {
        Mailbox().LetterNew(Mailbox().Letterjson.*kind, sender, Role::Name);
    }

    static std::vector<std::string> TickerLines() {
        std::vector<std::string> lines;
        for (const Node* line : FindInScene("Ticker")->Children())
            lines.push_back(line->GetBelow<Label>()->Text());
        return lines;
    }

    // The icon is out of reach while the mailbox is empty and needs some frames to come in after a
    // letter arrives, so a tap straight after Offer could miss it.
    void OpenMailbox() {
        RunUntil([this] { return Driver::CanReach(*Player().Find("LetterPlace/Letter")); });
        Tap("LetterPlace/Letter");
    }

    // Rows count from 0. One has to be picked before btn_openLetter is pressed: with none picked,
    // the button opens no paper.
    void OpenLetter(int row) {
        Player().Tap(Player().Find("LetterScroll/grid")->Child(row));
        Tap("btn_openLetter");
    }

    // Closes the contract and then the mailbox, because the next call starts from the icon again.
    // A signed letter leaves the list, so the row counts among the letters still unsigned.
    void SignLetter(int row) {
        OpenMailbox();
        OpenLetter(row);
        Tap("btn_sign");
        Tap("btn_closeContract");
        Tap("btn_closeLetters");
    }

    // Jumps instead of playing the time between. Month and day are written first, so SetTime
    // already runs under the new date; the year stays as it was.
    static void SetDate(int month, int day, int hour) {
        Main::Moon = month;
        Main::Day = day;
        Main::S->SetTime(hour);
    }

    /// Lets time run, reading notices, until one of them has opened a card.
    void PlayUntilCard() {
        PlayUntil([] { return FindInScene("EventMake/Events")->ChildCount() > 0; }, 10'000);
    }

    void Continue(int presses = 1) {
        for (int i = 0; i < presses; ++i)
            Tap("btn_continue");
    }
};

TEST_F(BookCareerTest, FiveLettersSurviveALoadAndAreSigned) {
    ContinueWith(SampleBook());
    EXPECT_FALSE(Driver::CanReach(*Player().Find("LetterPlace/Letter")));
    Offer(&Letters::TV, "网走");
    Offer(&Letters::Qianyue, "穿越网");
    Offer(&Letters::Shangjia, "穿越网");
    Offer(&Letters::Chuban, "春雨");
    Offer(&Letters::Movie, "环宇");
    EXPECT_THAT(TickerLines(), Contains("网走发来一条消息"));
    SaveAndLoad();
    EXPECT_EQ(TextOf("LetterNum"), "5");
    Frames(60);
    CheckScreen("letter-icon");

    OpenMailbox();
    Tap("btn_openLetter");
    EXPECT_FALSE(IsShown("Paper1"));
    OpenLetter(0);
    EXPECT_EQ(TextOf("hetong") + TextOf("Text2"), "电视改编网走");
    EXPECT_THAT(TextOf("Text1"), testing::StartsWith("一二三四五六七老师您好，这里是网走"));
    EXPECT_THAT(TextOf("Text1"), HasSubstr("我们注意到老师你的作品《山河旧梦八千里路》"));
    CheckScreen("contract");
    const std::int64_t money = Main::Money();
    Tap("btn_sign");
    EXPECT_FALSE(IsShown("btn_sign"));
    // Signs again from code, now that the button is gone. This must change nothing: the money and
    // TvFee have risen by 5607 once, and the sound has been played once.
    Hetong::S->SignHetong();
    EXPECT_EQ(Main::Money() - money, 5607);
    EXPECT_EQ(Serial().Shourus[TheUpdateingBookItem::TvFee], 5607);
    EXPECT_EQ(Serial().Users, 10'500);
    EXPECT_THAT(Sounds(), Contains("contract").Times(1));
    Frames(70);
    CheckScreen("contract-signing");
    RunUntil([this] { return !IsShown("Pen"); }, 60);
    EXPECT_GE(FindInScene<Label>("PenSign1")->Alpha(), 1);

    // No second contract until the window has been closed.
    Tap("btn_keepContract");
    OpenLetter(0);
    CheckScreen("contract-second");
    Tap("btn_sign");
    EXPECT_EQ(Serial().Sign1, ContractState::None);
    Tap("btn_closeContract");
    Player().Tap(Player().Find("LetterScroll/grid")->Child(1));
    CheckScreen("letters");
    EXPECT_TRUE(IsShown("pickLetter"));
    EXPECT_TRUE(FindInScene<Button>("btn_openLetter")->IsEnabled());
    EXPECT_FALSE(Main::TimeFlow);
    Tap("btn_closeLetters");

    SaveAndLoad();
    EXPECT_THAT(Mailbox().Lelist, ElementsAre("A126SD", "GS5123", "KA6554", "VSA235"));
    // The list shrinks with each signature, so the rows are places among what is left. Read
    // against Lelist, 2 takes KA6554, 0 takes A126SD, 1 takes VSA235 and the last 0 takes GS5123,
    // which covers the middle, the front and the end.
    for (const int row : {2, 0, 1, 0})
        SignLetter(row);
    const TheUpdateingBookItem& book = Serial();
    EXPECT_THAT((std::array{book.Sign1, book.Sign2, book.Sign3, book.Sign4, book.Sign5}),
                testing::Each(ContractState::Signed));
    EXPECT_EQ(book.Users, 11'900);
    EXPECT_THAT((std::array{Counters().signnum(), Counters().publishnum(), Counters().tvnum(), Counters().movienum(),
                            Counters().highestusernum()}),
                ElementsAre(1, 1, 1, 1, 11'900));
    EXPECT_THAT(TickerLines(), Contains("《山河旧梦八千里路》已经和春雨签订了销售合同"));
    EXPECT_EQ(TextOf("Sales") + TextOf("Piaof"), "等待发售10天后上映");
    EXPECT_THAT(Mailbox().Lelist, IsEmpty());

    EXPECT_FALSE(IsShown("LetterNum")) << "no count on the icon of an empty mailbox";
    // The icon still answers just after the last letter has gone, which lets the empty window be
    // opened. About 60 frames after closing it is out of reach.
    Tap("LetterPlace/Letter");
    CheckScreen("letters-empty");
    EXPECT_FALSE(IsShown("pickLetter"));
    EXPECT_FALSE(FindInScene<Button>("btn_openLetter")->IsEnabled());
    Tap("btn_closeLetters");
    Frames(60);
    EXPECT_TRUE(Main::TimeFlow);
    EXPECT_FALSE(Driver::CanReach(*Player().Find("LetterPlace/Letter")));
}

TEST_F(BookCareerTest, TheFirstScoreComesByWaitingOrByPressing) {
    ContinueWith(SampleBook());
    EventMake::S->CreatEvent(BookEventIndex::FirstScore);
    Frames(130);
    EXPECT_EQ(TextOf("ET"), "正在阅读。。。");
    EXPECT_FALSE(Main::TimeFlow);
    EXPECT_FALSE(IsShown("ST"));
    CheckScreen("first-score-reading");
    while (!IsShown("ST"))
        Continue();
    EXPECT_EQ(TextOf("ET") + TextOf("ST"), "评分出炉！8.6");
    CheckScreen("first-score");
    Continue();
    EXPECT_THAT(ReadNotices(), ElementsAre("《山河旧梦八千里路》的首个评分终于出来了！", HasSubstr("8.6分！\n很不错")));
    EXPECT_TRUE(Main::TimeFlow);
}

TEST_F(BookCareerTest, ASaleCountsUpPaysHalfAndStartsItsPeriod) {
    Role::Fans = 20'000;
    TheUpdateingBookItem published = SampleBook();
    published.Sign3 = ContractState::Signed;
    published.San = {900, 400, 0};
    ContinueWith(published);
    const std::int64_t money = Main::Money();
    EventMake::S->CreatEvent(BookEventIndex::Sale);
    Frames(300);
    Continue();
    CheckScreen("sale");
    EXPECT_EQ(Main::Money(), money);

    RunUntil([] { return !E_Sale::S->Bsale; }, 300);
    EXPECT_EQ(TextOf("Shu"), "实时销量：2100");
    const std::vector<Node*> shelf = Player().Find("Shelf")->Children();
    EXPECT_EQ(std::ranges::count_if(shelf, [](const Node* book) { return book->Get<Image>()->IsClear(); }), 41);
    CheckScreen("sale-over");
    Continue();
    // The payout is half the copies, 2100 / 2 = 1050. The money had not moved when the card was
    // first pressed, so it is compared with the sum taken before the event.
    EXPECT_EQ(Main::Money() - money, 1050);
    EXPECT_THAT(Serial().San, ElementsAre(2100, 0, 0));
    EXPECT_NEAR(Serial().Users, 12'000, 0.01);
    EXPECT_THAT(ReadNotices(), ElementsAre(HasSubstr("总共卖出了2100本！"), HasSubstr("销量还会继续增长")));

    // The period is over once its counter falls below 0. By then the total is one and a half times
    // the opening sale: 2100 + 1050 = 3150.
    PlayUntil([] { return Serial().Xiaoshou[TheUpdateingBookItem::SalesPeriod] < 0; });
    EXPECT_EQ(Serial().Shourus[TheUpdateingBookItem::CopiesSold], 1050 + 2100);
}

TEST_F(BookCareerTest, AFilmOpensAMonthAfterItsContractAndRunsForTenDays) {
    Role::Fans = 1000;
    SetDate(12, 7, 12);
    ContinueWith(SampleBook());
    Offer(&Letters::Movie, "环宇");
    SignLetter(0);
    // Signed on 7 December, the film is due on 7 January, across the turn of the year. Jumping to
    // 20:00 on the 6th leaves four hours to play, and the reload proves that the due date is kept
    // in the save.
    SetDate(1, 6, 20);
    SaveAndLoad();
    PlayUntilCard();
    EXPECT_EQ(std::tuple(Main::Moon, Main::Day, Main::S->time()), std::tuple(1, 7, 0));

    const std::int64_t money = Main::Money();
    Frames(300);
    Continue();
    CheckScreen("premiere");
    EXPECT_EQ(Main::Money(), money);
    Frames(300);
    // strlen and substr both count bytes, so the cut falls right behind the Chinese prefix and
    // leaves stoll the digits.
    const std::int64_t firstDay = std::stoll(TextOf("P").substr(std::strlen("首日票房")));
    EXPECT_NEAR(static_cast<double>(firstDay), 297, 2);
    Continue();
    EXPECT_EQ(Main::Money() - money, firstDay);
    EXPECT_NEAR(Role::Fans, 1200, 0.01);
    EXPECT_THAT(ReadNotices(), Contains("《山河旧梦八千里路》改编的电影已经上映了！！"));

    // The premiere has saved the open slot, and is not held a second time.
    Load(1);
    EXPECT_EQ(Serial().Sign5, ContractState::Released);
    EXPECT_EQ(Main::Money() - money, firstDay);
    RunUntil([this] {
        if (IsShown("btn_closeInvestment"))
            Tap("btn_closeInvestment");
        return std::ranges::count(ReadNotices(), "电影放映已经结束了！") > 0;
    });
    EXPECT_EQ(std::pair(Main::Moon, Main::Day), std::pair(2, 7));
    // The run from 7 January to 7 February is ten days, a month in this calendar. The factor fits
    // ten days that each lose a tenth of the first: 1.0 + 0.9 + ... + 0.1 = 5.5. A first day of
    // 297 gives 1633.5, give or take 9.
    EXPECT_NEAR(static_cast<double>(Serial().Shourus[TheUpdateingBookItem::BoxOffice]), 5.5 * firstDay, 9);
}

TEST_F(BookCareerTest, TheFilmOfAFinishedBookIsWithdrawn) {
    ContinueWith(SampleBook());
    SetDate(2, 5, 12);
    Offer(&Letters::Movie, "环宇");
    SignLetter(0);
    TheUpdatingBook::S->ReallyFinishBook();
    ReadNotices();
    SetDate(3, 5, 0);
    Frames(2);
    EXPECT_THAT(ReadNotices(), ElementsAre(HasSubstr("《山河旧梦八千里路》的电影撤档了。"), HasSubstr("重新上映")));
    Frames(2);
    EXPECT_THAT(ReadNotices(), IsEmpty());
    EXPECT_TRUE(Main::TimeFlow);
}

TEST_F(BookCareerTest, ACardDoesNotOutliveItsBook) {
    ContinueWith(SampleBook());
    EventMake::S->CreatEvent(BookEventIndex::Sale);
    Frames(10);
    TheUpdatingBook::S->ReallyFinishBook();
    // There is no running book at this point, so the premiere may not leave a card, and the sale
    // card opened earlier must be gone too. Either one would keep time stopped.
    EventMake::S->CreatEvent(BookEventIndex::Premiere);
    ReadNotices();
    Frames(3);
    EXPECT_FALSE(IsShown("btn_continue"));
    EXPECT_TRUE(Main::TimeFlow);
}

TEST_F(BookCareerTest, AnAwardIsWonInOneQuarterAndLostInTheNext) {
    Role::Fans = 1000;
    TheUpdateingBookItem good = SampleBook();
    good.Scoer = good.GoalScoer = 9.3;
    good.Chapter = 26;
    ContinueWith(good);
    SetDate(4, 1, 0);
    PlayUntilCard();
    EXPECT_EQ(TextOf("Ttext"), "欢迎来到三月梨花奖");
    CheckScreen("award-welcome");
    const std::int64_t money = Main::Money();
    const double hot = Serial().Hot;

    Continue(3);
    EXPECT_EQ(TextOf("Jci"), "三等奖");
    EXPECT_NE(TextOf("Bname"), "《山河旧梦八千里路》");
    Continue(5);
    EXPECT_EQ(TextOf("Jci") + TextOf("Bname") + TextOf("Ttext"), "二等奖《山河旧梦八千里路》恭喜！");
    CheckScreen("award-won");
    // 3 + 5 + 6 makes the 14 presses of a whole ceremony. The clock then shows 15, one more than
    // the presses; in the run below that is left alone it shows 2, one more than its single press.
    Continue(6);
    EXPECT_EQ(Main::S->time(), 15);
    EXPECT_EQ(Main::Money() - money, 5000);
    EXPECT_EQ(std::tuple(Role::Fans, Serial().Users, Serial().Hot, Serial().Jiang, Serial().Reward),
              std::tuple(4200, 13'000, hot + 100, 1, "空"));
    EXPECT_THAT(ReadNotices(), Contains("太棒了！\n《山河旧梦八千里路》获得了二等奖！"));

    SetDate(5, 1, 1);
    Frames(2);
    EXPECT_FALSE(Sees("季度奖"));

    // Left alone, the ceremony runs to its end, and only the last press takes an hour.
    Serial().Scoer = Serial().GoalScoer = 7;
    SetDate(7, 1, 0);
    PlayUntilCard();
    // Allows 14 steps of up to 201 frames each. The 600 frames that follow show that the farewell
    // does not close by itself.
    RunUntil([this] { return Sees("我们下次再见！"); }, 14 * 201);
    Frames(600);
    CheckScreen("award-farewell");
    Continue();
    EXPECT_EQ(Main::S->time(), 2);
    EXPECT_THAT(ReadNotices(), ElementsAre("很遗憾。\n没有获得任何奖项奖！", "希望作者你再接再厉！"));
    EXPECT_EQ(Serial().Jiang, 1);
}

TEST_F(BookCareerTest, ACeremonyThatPassesTheMorningLosesNeitherThePrizeNorTheSpeed) {
    SetDate(3, 10, 20);
    ContinueWith(SampleBook());
    // Breaks off after the given number of presses and returns what the automatic save holds.
    // Because the call ends by loading that save, a run that was cut short leaves the next one the
    // same ceremony to play.
    const auto awardsAfterQuittingAt = [this](int presses) {
        PlayUntilCard();
        Continue(presses);
        Frames(2);
        EXPECT_EQ(Main::ChangeTimeSpeedToTimeSpeedShow(Main::S->GetCurTimeFlow()), "X1");
        Load(ArchiveMgr::automaticSlot);
        return std::pair(Main::Moon, Serial().Jiang);
    };
    ASSERT_TRUE(ArchiveMgr::Instance->AutoSave());
    // After 10 presses the automatic save is still the one from March, without a prize; after all
    // 14 it is from April, with one. Date and prize move together, so a ceremony left halfway is
    // held again.
    EXPECT_EQ(awardsAfterQuittingAt(10), std::pair(3, 0));
    EXPECT_EQ(awardsAfterQuittingAt(14), std::pair(4, 1));
}

TEST_F(BookCareerTest, WithoutABookTheAwardGoesToRivalsAlone) {
    SetDate(10, 1, 0);
    PlayUntilCard();
    EXPECT_EQ(TextOf("Jname"), "九月秋菊奖");
    Continue(3);
    for (int press = 3; press < 14; ++press) {
        EXPECT_FALSE(Sees("无字书"));
        Continue();
    }
    EXPECT_THAT(ReadNotices(), IsEmpty());
    EXPECT_THAT(Counters().awardstatus(), IsEmpty());
    EXPECT_TRUE(Main::TimeFlow);
}

TEST_F(BookCareerTest, TheFiveYearsAreSummedUpAndEnterTheHighScores) {
    const auto finish = [](const char* title, std::int64_t money, std::int64_t copies, std::int64_t boxOffice) {
        TheUpdateingBookItem book = SampleBook(title);
        book.Shourus = {0, 0, copies, 0, boxOffice, money};
        book.Jiang = 2;
        FinshBook::S->SetFinsh(book);
    };
    finish("少作", 100, 0, 0);
    finish("山河旧梦八千里路", 900, 15'000, 1'234'500'000);
    finish("续集", 900, 5000, 0);
    Role::S->Age = 24;
    Role::Sex = 2;
    SetDate(12, 10, 23);
    SaveAndLoad();
    Role::Fans = 1'234'567.8;
    PlayUntilCard();
    CheckScreen("summary");
    EXPECT_EQ(FindInScene<Image>("AuthorHead")->PicturePath(), "Events/headFemale");
    std::string figures;
    for (const char* label : {"PenName", "Fame", "FanCount", "BookCount", "BestBook", "Awards", "Sales", "BoxOffice"})
        figures += TextOf(label) + ' ';
    // The screen shortens the figures: 1'234'567.8 fans round to 123.5万, 15'000 + 5000 copies give
    // 2万, and three books with 2 awards each give 6. Two books tie at 900, and the earlier one is
    // named best. The high score keeps 1234567 and drops the fraction.
    EXPECT_EQ(figures, "一二三四五六七 家喻户晓的作者 123.5万 3 《山河旧梦八千里路》 6 2万 123450万 ");
    EXPECT_EQ(TheDevice().preferences->GetText("ScoreL"), "一二三四五六七!1234567@");
    Continue();
    EXPECT_THAT(ReadNotices(), ElementsAre("您的高分已经记录下来了。", "您可以继续游戏，但是分数不再保存。"));
    EXPECT_TRUE(Main::TimeFlow);
}

} // namespace
} // namespace ink
