/*
 * Checks what an advertisement pays for, from the button to the changed money, skills or
 * buildings, and what happens when a video is cut short, fails or reports late. The broker in
 * ADController takes a request and pays by ticket, item 10002, or by video; the result comes back
 * through its handleReward flag, which some tests raise themselves to stand for a late report.
 * Counts and stops are kept in the device's preferences under "@0" and "@1". Data tables with
 * fixed costs and awards are put in before the game starts, so the expected sums can be worked out
 * from them.
 */
#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "day/house/LevelUp.h"
#include "framework/common/CGameTime.h"
#include "framework/tables/DataTable.h"
#include "progress/guide/Guide.h"
#include "save/items/ItemManager.h"
#include "save/record/RoleDataModel.h"
#include "save/record/TimeManager.h"
#include "services/ads/ADController.h"
#include "tests/support/GameTest.h"

namespace ink {
namespace {

using testing::FieldsAre;

// Starts a new game with plenty of money and small tables of known numbers, so that a reward shows
// as an exact difference.
class Ads : public GameTest {
protected:
    static constexpr int wealth = 10'000'000;

    void SetUp() override {
        ReplaceAsset("res/DataTable/activitySetting.json", R"([
            {"id":"10001","name":"撰稿","uiName":"article","AnimationUI":"article","ADMulti":"3","LuckNum":"9",
             "consume":"1|10001|0$2|10006|20","award":"1|10001|90"},
            {"id":"10003","name":"公园","uiName":"park","AnimationUI":"park","ADMulti":"3",
             "consume":"1|10001|0$2|10006|10","award":"2|10007|20"}])");
        ReplaceAsset("res/DataTable/studySetting.json", R"([
            {"id":"10001","name":"速度练习","uiName":"studySpeed","AnimationUI":"studySpeed","ADMulti":"2",
             "consume":"1|10001|1000$2|10006|15","award":"2|10005|50"}])");
        ReplaceAsset("res/DataTable/gameSetting.json", R"([{"id":"10001","name":"小蛇","unlockCondition":"1|10030",
            "baseAward":"2|10007|10","baseConsume":"1|10001|5$2|10006|8"}])");
        StartNewGame();
        Main::SetMoney(wealth);
        // Starting from 0 lets a test read the gain directly from Role::Light.
        Role::Light = 0;
    }

    /// Lets each window pop in before the next tap.
    void TapAll(std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) {
            Tap(path);
            Frames(20);
        }
    }

    // Waits up to 400 frames for the result, since the activity has to play to its end before it
    // can be confirmed.
    void ConfirmResult() {
        RunUntil([&] { return IsShown("Confirm"); }, 400);
        Tap("Confirm");
    }

    static Preferences& Stored() { return *TheDevice().preferences; }
    static ADController& Broker() { return *ADController::Instance; }
};

/// The parameter says whether the author has a ticket.
class EachReward : public Ads, public testing::WithParamInterface<bool> {
protected:
    // Claims a reward by ticket or by video and checks the bookkeeping. With a ticket no video
    // opens and no reward type is left pending. Both ways raise "@0" and the achievement count by
    // one, but TotalADWatchNum counts videos alone. The video reports from another thread, so the
    // reward has to find its way back to the game's own.
    void Claim(const std::string& button, const std::string& kind) {
        const bool byTicket = GetParam();
        if (byTicket)
            ItemManager::Instance().GetItem(10002, 1);
        Videos().conditions.reportsFromAnotherThread = true;
        Tap(button);
        EXPECT_EQ(IsShown("SkipVideo"), !byTicket);
        EXPECT_EQ(Broker().RewardType, byTicket ? "" : kind);
        RunUntil([] { return Broker().RewardType.empty(); }, 200);

        EXPECT_EQ(ItemManager::Instance().FindItemCount(10002), 0U);
        EXPECT_EQ(Stored().GetInt("@0"), 1);
        EXPECT_EQ(Stored().GetInt("TotalADWatchNum"), byTicket ? 0 : 1);
        EXPECT_EQ(RoleDataModel::Instance().GetAchievementData().adclicknum(), 1);
    }
};

INSTANTIATE_TEST_SUITE_P(Ads, EachReward, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTicket" : "ByVideo"; });

TEST_P(EachReward, TriplesAJobsPay) {
    TapAll({"btn_active"});
    Claim("ADdo", "EarnMoney");
    ConfirmResult();
    // The table pays 90 with a factor of 3, and the job costs no money: 270.
    EXPECT_EQ(Main::Money(), wealth + 270);
}

TEST_P(EachReward, TriplesAnOuting) {
    TapAll({"btn_active", "CC_Light"});
    Claim("ADdo", "LightUP");
    // Fixes the roll before the result is worked out, so that the gain is exactly 20 times 3.
    Dice().floats = {1};
    ConfirmResult();
    EXPECT_EQ(Role::Light, 60);
}

TEST_P(EachReward, DoublesAStudy) {
    const int speed = Role::Speed;
    TapAll({"btn_active", "CC_Study"});
    Claim("ADdo", "SkillUP");
    ConfirmResult();
    // An award of 50 with a factor of 2.
    EXPECT_EQ(Role::Speed, speed + 100);
}

TEST_P(EachReward, TriplesALeisureGame) {
    TapAll({"btn_openPlayGamePanel"});
    Claim("btn_AD", "PlayGame");
    ConfirmResult();
    // The award of 10 is tripled to 30, while the price of 5 is taken once.
    EXPECT_THAT(std::tuple(Role::Light, Main::Money()), FieldsAre(30, wealth - 5));
}

TEST_P(EachReward, FinishesTheHouseWithinTheHour) {
    TapAll({"btn_buy", "btn_house", "House3/Choice/btn_buy", "CloseAdd"});
    Claim("btn_accelerate", "HouseFinsh");
    Tap("btn_closeShop");
    PlayHours(1);
    EXPECT_FALSE(LevelUp::S->HouseLevel);
    EXPECT_EQ(HouseManage::S->HouseLevel, 3);
}

TEST_P(EachReward, FinishesTheFurnitureWithinTheHour) {
    const std::string desk = "Furniture" + DataTable::FindFurnitureByNameAndLevel("Pad", 0)->id;
    TapAll({"btn_buy", desk, "btn_buy", "CloseAdd"});
    // The speed-up button may not be showing yet; then the piece is tapped once more to bring it
    // up.
    if (!IsShown("btn_accelerate"))
        TapAll({desk});
    Claim("btn_accelerate", "JiajuFinsh");
    EXPECT_FALSE(IsShown("BuyWin(Clone)"));
    PlayHours(1);
    EXPECT_EQ(HouseManage::S->DeskLevel, 1);
}

TEST_P(EachReward, RescuesABankruptAuthor) {
    Guide::S->Guides[Guide::FirstDebt] = 1;
    Main::SetMoney(-1);
    Frames(20);
    Claim("CloseAdd", "MoneyHelp");
    Frames(2);
    // From a debt of 1 the author comes to 2000, not 1999: the debt is not subtracted from the
    // help.
    EXPECT_EQ(Main::Money(), 2000);
    EXPECT_FALSE(Sees("破产"));
    EXPECT_TRUE(Main::TimeFlow);
}

TEST_F(Ads, AVideoClosedEarlyPaysNothingAndIsNotCountedLater) {
    TapAll({"btn_active", "ADdo", "SkipVideo"});
    Frames(300);
    EXPECT_FALSE(IsShown("Working(Clone)"));
    EXPECT_EQ(Main::Money(), wealth);
    EXPECT_FALSE(Stored().Has("@0"));

    // The ticket then pays without a video, so a missing total shows that the abandoned one was
    // not counted after the fact.
    ItemManager::Instance().GetItem(10002, 1);
    Tap("ADdo");
    ConfirmResult();
    EXPECT_FALSE(Stored().Has("TotalADWatchNum"));
}

TEST_F(Ads, AFailedLoadStartsTheCoolDown) {
    Videos().conditions.loadFails = true;
    TapAll({"btn_active", "ADdo", "SkipVideo"});
    EXPECT_TRUE(Sees("激励广告加载失败"));
    // Just under 2.4 seconds remain, so that the message below speaks of 2.
    RunUntil([] { return Broker().adBtnColdDown < 2.4F; }, 300);

    ItemManager::Instance().GetItem(10002, 1);
    Tap("ADdo");
    EXPECT_TRUE(Sees("广告冷却中，请2秒后尝试..."));
    // A refusal during the cool-down must not use up the ticket.
    EXPECT_EQ(ItemManager::Instance().FindItemCount(10002), 1U);
    // Long enough for the rest of the cool-down to run out.
    Frames(150);
    Tap("ADdo");
    EXPECT_TRUE(IsShown("Working(Clone)"));
}

TEST_F(Ads, ARewardThatComesAfterItsWindowHasClosedIsStillPlayed) {
    for (const auto& [open, ad, close] :
         {std::tuple("btn_openPlayGamePanel", "btn_AD", "btn_xxxx"), std::tuple("btn_active", "ADdo", "img_close")}) {
        TapAll({open, ad, "SkipVideo", close});
        // Stands for a report that arrives when both the video and the window that asked for it
        // are closed.
        Broker().handleReward = true;
        Frames(3);
        EXPECT_FALSE(Main::TimeFlow);
        ConfirmResult();
        EXPECT_TRUE(Main::TimeFlow);
    }
    // The leisure game costs 5 and the job pays 3 times 90; both rewards came through.
    EXPECT_EQ(Main::Money(), wealth - 5 + 270);
}

TEST_F(Ads, ARewardThatComesDuringAnotherItemWaitsForIt) {
    // After the video is skipped, btn_start begins the ordinary job, which is still running when
    // the reward arrives.
    TapAll({"btn_active", "ADdo", "SkipVideo", "btn_start"});
    Broker().handleReward = true;
    ConfirmResult();
    // The ordinary pay comes first, and the tripled one follows with a confirmation of its own.
    EXPECT_EQ(Main::Money(), wealth + 90);
    ConfirmResult();
    EXPECT_EQ(Main::Money(), wealth + 90 + 270);
}

TEST_F(Ads, AFurnitureRewardThatComesAfterItsBuildDoesNotFinishTheNextPiece) {
    const auto buy = [&](const char* kind) {
        TapAll({"btn_buy", "Furniture" + DataTable::FindFurnitureByNameAndLevel(kind, 0)->id, "btn_buy", "CloseAdd"});
    };
    buy("Pad");
    LevelUp::Fj();
    Frames(2);
    TapAll({"SkipVideo", "btn_closeShop"});
    // The Pad is finished here, before its reward is reported, so the reward no longer has a build
    // to speed up.
    LevelUp::S->JiajuFinsh();
    LevelUp::S->Close();
    LevelUp::S->Close();
    Broker().handleReward = true;
    Frames(2);

    buy("Bed");
    Tap("btn_closeShop");
    PlayHours(2);
    // After two hours the bed stands at a progress of 2 and is not built: the late reward gave it
    // nothing.
    EXPECT_THAT(std::tuple(HouseManage::S->BedLevel, LevelUp::S->JiajuJindu), FieldsAre(0, 2));
}

TEST_F(Ads, OfTwoRequestsInOneFrameTheLaterIsGranted) {
    ItemManager::Instance().GetItem(10002, 2);
    Broker().UserOptToWatchAd(ADRewardType::HouseFinsh);
    Broker().UserOptToWatchAd(ADRewardType::MoneyHelp);
    Frames(2);
    // The house gains no progress, the money help is paid, and "@0" counts one reward, not two.
    EXPECT_THAT(std::tuple(LevelUp::S->HouseJindu, Main::Money(), Stored().GetInt("@0")),
                FieldsAre(0, wealth + 2000, 1));
}

TEST_F(Ads, TheFiftiethRewardIsRecordedAndRefusesNothing) {
    ItemManager::Instance().GetItem(10002, 3);
    // The first claim makes 49 and leaves no time stamp; the second makes 50 and writes one.
    Stored().SetInt("@0", 48);
    const auto claim = [&] {
        Broker().UserOptToWatchAd(ADRewardType::MoneyHelp);
        Frames(1);
    };
    claim();
    EXPECT_FALSE(Stored().Has("@1"));

    claim();
    const std::int64_t now = CGameTime::Instance().GetTimeStamp();
    const std::int64_t stamp = std::stoll(Stored().GetText("@1"));
    // The stamp has the form of a .NET DateTime in binary: the top two bits hold the kind, which
    // makes a local time negative, and the lower 62 hold ticks of 100 nanoseconds since the year
    // 1. Divided by 10,000,000 and less the 62,135,596,800 seconds up to 1970, it gives Unix time.
    const std::int64_t ticks = stamp & ((std::int64_t{1} << 62) - 1);
    EXPECT_LT(stamp, 0);
    EXPECT_LE(std::abs(ticks / 10'000'000 - 62'135'596'800 - now), 1);
    EXPECT_LE(std::abs(TimeManager::Instance().GetADRewardTime() - now), 1);

    claim();
    // Three times 2000: the claim after the fiftieth is paid as well.
    EXPECT_EQ(Main::Money(), wealth + 6000);
}

TEST_F(Ads, AStopLastsUntilLocalMidnightInEverySlot) {
    constexpr std::int64_t day = 86'400'000;
    Clock& clock = TheDevice().clock;
    // Moves to the next local midnight: at 18:00 local time, 64,800,000 of the day's 86,400,000
    // milliseconds are gone and 21,600,000 are added. Each round then moves on by exactly one day,
    // so the second starts at midnight too.
    clock.MoveForward(day - (clock.UnixMilliseconds() + clock.UtcOffsetSeconds() * 1000) % day);
    for (const bool sameSlot : {true, false}) {
        Stored().SetInt("@0", 50);
        // A count of 50 alone refuses nothing; it is the stop that does.
        EXPECT_TRUE(Broker().CheckIfRewardAvailable());
        Broker().StopRewardVideoForAWhile();
        // In the second round the time kept by TimeManager is cleared, so the stop has to hold
        // without it.
        if (!sameSlot)
            TimeManager::Instance().SetADRewardTime(0);

        // One millisecond before midnight the stop still holds and the count stays; the last
        // millisecond lifts it and resets both entries.
        clock.MoveForward(day - 1);
        EXPECT_FALSE(Broker().CheckIfRewardAvailable());
        EXPECT_EQ(Stored().GetInt("@0"), 50);
        clock.MoveForward(1);
        EXPECT_TRUE(Broker().CheckIfRewardAvailable());
        EXPECT_THAT(std::tuple(Stored().GetInt("@0"), Stored().GetText("@1"), Broker().IsRewardVideoAvailable),
                    FieldsAre(0, "NotStop", true));
    }
}

} // namespace
} // namespace ink
