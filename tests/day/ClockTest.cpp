/*
 * Tests the hours of the game: first the plain rules for darkness, hotness and the monthly bill,
 * then the running clock together with the screen that shows it. The clock tests start a game,
 * move it to a date and hour, let frames pass, and read the outcome from static game state and
 * from labels. State carries over from one table row to the next, so the order of the rows and the
 * resets at the head of a loop matter.
 */
#include "day/author/Role.h"
#include "day/clock/ClockRules.h"
#include "day/clock/Main.h"
#include "framework/confirm/Event.h"
#include "framework/events/EventCenter.h"
#include "framework/events/TheMessage.h"
#include "framework/panels/PanelMgr.h"
#include "platform/ui/Label.h"
#include "progress/guide/Guide.h"
#include "progress/menu/Menumanerge.h"
#include "publishing/serialhud/UploadingShow.h"
#include "tests/support/GameTest.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

TEST(ClockRules, TheRoomDarkensOverThreeHoursAndStaysDarkUntilSix) {
    const std::pair<float, float> hours[]{{6, 2.0F / 3},  {7, 1.0F / 3},  {8, 0},  {17, 0},
                                          {18, 1.0F / 3}, {19, 2.0F / 3}, {20, 1}, {24, 1}};
    for (const auto& [hour, darkness] : hours)
        EXPECT_EQ(ClockRules::Darkness(hour), darkness) << hour;
    // Before six the rule answers with nothing rather than with 1: the night that came in by 20 is
    // carried on, not worked out again.
    EXPECT_EQ(ClockRules::Darkness(5), std::nullopt);
}

TEST(ClockRules, ShownHotnessNeverEndsAboveARiseToTheRealOne) {
    // Rows are shown, real, next. A step is 10 either way, but a rise that would pass the real
    // value is not made: 95 stays, since 105 is above 100. A fall may pass it: 105 goes to 95.
    const std::array<double, 3> cases[]{{50, 100, 60}, {90, 100, 100}, {95, 100, 95}, {150, 100, 140}, {105, 100, 95}};
    for (const auto& [shown, real, next] : cases)
        EXPECT_EQ(ClockRules::StepHotness(shown, real), next) << shown;
}

TEST(ClockRules, TheBillIsRentAndPet) {
    // Rows are pet, house, bill. Houses 3, 5 and 7 cost 900, 1500 and 3000 in the notices that
    // HouseTest reads, so pets 1 to 4 add 100, 500, 2000 and 5000. Pet 5 adds nothing to the 300
    // of house 1.
    const std::array<int, 3> cases[]{{0, 1, 300}, {1, 3, 1000}, {2, 5, 2000}, {3, 5, 3500}, {4, 7, 8000}, {5, 1, 300}};
    for (const auto& [pet, house, bill] : cases)
        EXPECT_EQ(ClockRules::MonthlyBill(pet, house), bill) << pet << ", " << house;
}

class ClockAtStart : public GameTest {};

TEST_F(ClockAtStart, NoHourIsShownUntilTheClockFirstMovesIt) {
    StartToTitle();
    const auto hourText = [] { return FindInScene("TimeShow")->Get<Label>()->Text(); };
    EXPECT_EQ(hourText(), "") << "under the title screen";
    Tap("trans_startGame");
    Tap("Penname/InputField");
    Player().Type("追风的猫");
    Tap("btn_create");
    // The clock stands at 20 while its label is still empty: a change of hour fills the label, not
    // the start of the game.
    ASSERT_EQ(Main::S->time(), 20);
    EXPECT_EQ(hourText(), "") << "with the new author";
    EXPECT_FALSE(IsShown("HourMark"));
    PlayUntil([] { return Main::S->time() == 21; });
    EXPECT_EQ(hourText(), "21");
    EXPECT_TRUE(IsShown("HourMark"));
}

class ClockTest : public GameTest {
protected:
    void SetUp() override { StartNewGame(); }

    int FramesToNextHour() {
        int frames = 0;
        // Gives up after 1000 frames, so that a clock held for good yields a wrong count and not
        // an endless loop.
        for (const int hour = Main::S->time(); Main::S->time() == hour && frames < 1000; ++frames)
            Frames(1);
        return frames;
    }

    std::ptrdiff_t MoneySounds() { return std::ranges::count(Sounds(), "money"); }
};

TEST_F(ClockTest, EverythingThatHoldsTimeLetsItGoAgainForAFullHour) {
    Handle<Node> window;
    // The holder's name is copied, since the parameter is gone when the inner function runs. The
    // window is shared by reference, so closeWindow destroys the node that the latest hold added.
    const auto under = [&](const char* holder) {
        return [&, holder] { window = &FindInScene(holder)->AddChild("W"); };
    };
    const auto closeWindow = [&] { window->Destroy(); };
    const auto menu = [] { Menumanerge::S->OpenMenu(); };
    const struct {
        const char* name;
        std::function<void()> hold, release;
    } holds[]{
        {"menu", menu, menu},
        {"dialog", [] { Old::Event::S->CreatEvent("？", "好", true); }, [] { Old::Event::S->CloseAsk(); }},
        {"window", under("Event2"), closeWindow},
        {"card", under("Events"), closeWindow},
        {"notice", under("Tongzhis"), closeWindow},
        {"pause", [] { Main::S->ChangeTimeFlowStatus(GameTimeFlow::Stop); },
         [] { Main::S->ChangeTimeFlowStatus(GameTimeFlow::Flow); }},
        {"panel", [] { PanelMgr::Instance->AddBlockTimeFlowCount(); },
         [] { PanelMgr::Instance->DecreaseBlockTimeFlowCount(); }},
    };
    Guide::S->Guides.fill(1);
    for (const auto& [name, hold, release] : holds) {
        JumpTo(1, 1, 12);
        // An hour takes about 120 frames, so half of one has run when the hold begins. The count
        // after the release is 121, not 61: the part that had run is dropped.
        Frames(60);
        hold();
        Frames(300);
        EXPECT_EQ(Main::S->time(), 12) << name;
        release();
        EXPECT_NEAR(FramesToNextHour(), 121, 1) << name;
    }
}

TEST_F(ClockTest, TheMainScreenIsToldOfEachHourAndOfDuskAndDawn) {
    std::string told;
    EventCenter::AddListener(EventDef::MainPanel, [&](const std::any& payload) {
        const auto& message = std::any_cast<const MainPanelMessage&>(payload);
        if (message.type == TheMessageType::ChangeStrengthTxtColor)
            told += message.color == UIUtil::color_whiteTxt ? "w" : message.color == UIUtil::color_643D3D ? "d" : "~";
        else if (message.type == TheMessageType::ChangeRoleStatus)
            told += ".";
        else if (message.type == TheMessageType::EnterDayLight)
            told += fmt::format("({} {})", message.isEnterDayLight ? "dawn" : "dusk", message.theStr);
    });
    Main::S->ChangeTimeFlow(ClockRules::speedX2);
    PlayToHour(20);
    // The 24 dots are the hours from 20 round to 20. Two of them come without a colour, where one
    // dot follows another. Night runs at X4, and dawn gives back the X2 chosen above.
    EXPECT_EQ(told, "w.w.(dusk X4)w.w.w.w.w.w.w.~.~..(dawn X2)d.d.d.d.d.d.d.d.d..~.~.");
    // The listener writes to a local string, so it must be gone before the test returns.
    EventCenter::RemoveListener(EventDef::MainPanel);
}

TEST_F(ClockTest, TheChosenSpeedSurvivesADawnOrDuskThatNoTickPassed) {
    const auto rhythm = [](WorkType type) { return [type] { Main::S->SetWorkType(type); }; };
    const struct {
        const char* name;
        WorkType before;
        int hour;
        std::function<void()> upset;
    } cases[]{
        {"a ceremony that lasts into the day", WorkType::Common, 1, [] { Main::S->SetTime(15); }},
        {"staying up after bedtime", WorkType::Common, 23, rhythm(WorkType::Hard)},
        {"getting up early", WorkType::Common, 7, rhythm(WorkType::Hard)},
        {"going to bed early", WorkType::Hard, 23, rhythm(WorkType::Common)},
        {"lying in", WorkType::Hard, 7, rhythm(WorkType::Common)},
    };
    // One press chooses X2 for all the rows; it is not pressed again, so a row that lost the speed
    // would also spoil the rows after it.
    Tap("btn_timeSpeed");
    for (const auto& [name, before, hour, upset] : cases) {
        Main::S->SetWorkType(before);
        PlayToHour(hour);
        upset();
        PlayToHour(16);
        EXPECT_EQ(Main::S->GetCurTimeFlow(), ClockRules::speedX2) << name;
        EXPECT_EQ(TextOf("txt_timeSpeed"), "X2") << name;
    }
}

TEST_F(ClockTest, MidnightRollsTheCalendarOverOnceUpToTheEndOfTheFifthYear) {
    const struct {
        int age, month, day;
        const char* next;
    } evenings[]{
        {20, 1, 9, "1年1月10日"}, {20, 1, 10, "1年2月1日"}, {20, 12, 10, "2年1月1日"}, {24, 12, 10, "6年1月1日"}};
    Main::SetMoney(10'000);
    for (const auto& [age, month, day, next] : evenings) {
        // Notices left by the previous evening hold the clock, so they are read away before the
        // next one starts.
        ReadNotices();
        Role::S->Age = age;
        JumpTo(month, day, 23);
        RunUntil([] { return Main::S->time() == 24; });
        // At 24 the old day still stands; the date turns within the next three frames, and the
        // hour then reads 0. Age gives the year: 20 is the first, 24 the fifth.
        EXPECT_EQ(Main::Day, day);
        Frames(3);
        EXPECT_EQ(TextOf("DayShow") + TextOf("TimeShow"), next + std::string("0"));
    }
    std::vector<std::string> ticker;
    for (const Node* line : FindInScene("Ticker")->Children())
        ticker.push_back(line->GetBelow<Label>()->Text());
    EXPECT_THAT(ticker, testing::IsSupersetOf({"已经进入第2年了。", "已经进入第6年了。"}));
    EXPECT_TRUE(Sees("五年时间已经过去了"));
}

TEST_F(ClockTest, TheShownScoreFollowsTheRealOneAtItsHours) {
    const struct {
        int hour, scored;
        double shown, real, nextShown, nextReal;
        const char* text;
    } cases[]{{4, 0, 5, 7, 5.1, 7, "等待评分"}, {10, 1, 5, 7, 5.1, 7, "5.1"},  {14, 1, 5, 0.4, 4.9, 1, "4.9"},
              {18, 1, 9.95, 12, 10, 12, "10"},  {22, 1, 10, 12, 10, 12, "10"}, {11, 1, 5, 7, 5, 7, "10"}};
    TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
    book.Net = "穿越网";
    for (const auto& c : cases) {
        book.Getscoer = c.scored;
        book.GoalScoer = c.shown;
        book.Scoer = c.real;
        Main::LerpScoreToFakeScore(c.hour);
        EXPECT_DOUBLE_EQ(book.GoalScoer, c.nextShown) << c.hour;
        EXPECT_EQ(book.Scoer, c.nextReal) << c.hour;
        EXPECT_EQ(UploadingShow::S->BookScore->Text(), c.text) << c.hour;
    }
    book.HotNow = 73.5;
    Main::LerpHotToFakeHot(10);
    EXPECT_EQ(UploadingShow::S->Hot->Text(), "7.4°");
}

TEST_F(ClockTest, AGainIsCountedUpWhileTimeFlowsAndAFallIsNot) {
    RunUntil([&] { return TextOf("getMoney") == "600元"; }, 160);
    CheckScreen("money-gain");
    RunUntil([&] { return !IsShown("GetMoney"); }, 60);
    EXPECT_EQ(MoneySounds(), 1);

    Tap("btn_pause");
    Main::AddMoney(1000);
    Frames(60);
    EXPECT_EQ(MoneySounds(), 2);
    EXPECT_FALSE(IsShown("GetMoney"));
    Tap("btn_resume");
    Frames(74);
    // Half of the 1000 has been counted up. The next gain joins the running count instead of
    // starting its own, so it ends at 2,001,000, written as 200.1万, with no further sound.
    EXPECT_NEAR(std::stoi(TextOf("getMoney")), 500, 20);
    Main::AddMoney(2'000'000);
    Frames(90);
    EXPECT_EQ(TextOf("getMoney"), "200.1万元");
    Frames(60);
    EXPECT_EQ(MoneySounds(), 2);

    Main::AddMoney(-5);
    Frames(1);
    EXPECT_FALSE(IsShown("GetMoney"));
    EXPECT_EQ(MoneySounds(), 3);
}

TEST_F(ClockTest, TheCountdownShowsInTheLastMonthOfAQuarter) {
    // The tenth and last day still counts, so day 1 leaves 10 days and day 10 leaves 1.
    JumpTo(3, 1, 12);
    EXPECT_EQ(TextOf("Jiangcount"), "还剩10天");
    CheckScreen("award-countdown");
    JumpTo(12, 10, 12);
    EXPECT_EQ(TextOf("Jiangcount"), "还剩1天");
    JumpTo(4, 2, 12);
    EXPECT_FALSE(IsShown("Pinjiang"));
}

TEST_F(ClockTest, OnlyAVideoWatchedToItsEndLiftsABankruptcy) {
    Guide::S->Guides[Guide::FirstDebt] = 1;
    Main::SetMoney(-50);
    Frames(2);
    TapText("广告补助");
    RunUntil([&] { return IsShown("VideoCard(Clone)"); });
    Tap("SkipVideo");
    Frames(30);
    // Skipping the video leaves the money at 0 but keeps time stopped; the 2000 and the release
    // come from the second video, which plays through.
    EXPECT_EQ(Main::Money(), 0);
    EXPECT_FALSE(Main::TimeFlow);

    TapText("广告补助");
    RunUntil([] { return Main::Money() == 2000; }, 600);
    Frames(2);
    EXPECT_FALSE(Sees("您破产了"));
    EXPECT_TRUE(Main::TimeFlow);
}

TEST_F(ClockTest, TheRhythmByNameMovesBedtimeButNotTheNightSpeed) {
    Main::S->OnChangeWorkBtnClick();
    PlayToHour(23);
    EXPECT_EQ(Role::S->NowMod.type, RoleType::Rest);
    EXPECT_EQ(Main::S->GetCurTimeFlow(), ClockRules::speedX4);
    // The same hour, 23, is rest in one rhythm and sleep in the other, so the change takes hold at
    // once, without waiting for the next hour.
    Main::S->ChangeWorkType();
    Frames(1);
    EXPECT_EQ(Role::S->NowMod.type, RoleType::Sleep);
}

} // namespace
} // namespace ink
