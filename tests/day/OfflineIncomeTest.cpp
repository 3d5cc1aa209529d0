/*
 * Checks the money that finished books earn while the player is away, first as plain arithmetic
 * and parsing, then through RoleManager in a running game. The fixture adds two books to the live
 * role record and moves the device's clock instead of waiting. Answers come through callbacks in
 * later frames, so Collect and Estimate run frames until theirs has set a local. Failures and late
 * answers are staged by swapping the device's Http.
 */
#include "RoleInfo.pb.h"
#include "app/BuiltInServer.h"
#include "day/author/RoleManager.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "day/offline/OfflineRules.h"
#include "framework/panels/PanelMgr.h"
#include "framework/pool/PooledHandle.h"
#include "framework/tables/DataTable.h"
#include "progress/hub/CloseCreat.h"
#include "publishing/offline/OfflineDingYueAlert.h"
#include "publishing/offline/OfflineEarnGetPanel.h"
#include "save/record/RoleDataModel.h"
#include "tests/support/GameTest.h"

namespace ink {
namespace {

// Milliseconds are cut to whole seconds, so 1700000000999 gives 1700000000. The number has to be
// bare and stand last in the object: a field behind it, quotes around it or a value too large for
// 64 bits gives 0.
TEST(OfflineRules, OnlyAnAnswerThatEndsInItsTimeIsRead) {
    const std::pair<const char*, std::int64_t> answers[]{
        {R"({"time_long":1700000000999})", 1'700'000'000},
        {R"({"time":"12:00","time_long": 5000})", 5},
        {R"({"time_long":5000,"zone":8})", 0},
        {R"({"time_long":"5000"})", 0},
        {R"({"time_long":99999999999999999999})", 0},
        {R"({"time_long":)", 0},
        {R"({"error":40400})", 0},
        {"<html>", 0},
    };
    for (const auto& [answer, seconds] : answers)
        EXPECT_EQ(OfflineRules::ParseServerTime(answer), seconds) << answer;
}

// A collection rounds what one minute earns and then multiplies, so three minutes at 3 give 9; an
// estimate rounds the product, here to 8. Halves go to the even neighbour: 2.5 becomes 2 and pays
// 20, 3.5 becomes 4 and pays 40.
TEST(OfflineRules, ACollectionRoundsTheRateAndAnEstimateTheAmount) {
    const double base = OfflineRules::Base(1000, 10, 20);
    EXPECT_EQ(OfflineRules::Estimated(base, 3), 8);
    EXPECT_EQ(OfflineRules::Collected(base, 3), 9);
    EXPECT_EQ(OfflineRules::Collected(75, 10), 20) << "2.5 a minute";
    EXPECT_EQ(OfflineRules::Collected(105, 10), 40) << "3.5 a minute";
}

/// Two books that were finished just now, and earn 3 and 2 a minute.
class OfflineIncomeTest : public GameTest {
protected:
    /// Answers every request at once with one text.
    struct FixedServer : Http {
        explicit FixedServer(std::string text) : body(std::move(text)) {}
        Pending Get(const std::string&, float) override {
            return std::make_shared<HttpReply>(HttpReply{true, "", body});
        }
        Pending Post(const std::string& url, const std::vector<FormPart>&, float) override { return Get(url, 0); }
        void Poll() override {}

        std::string body;
    };

    void SetUp() override {
        StartNewGame();
        Tap("btn_pause");
        for (const int readers : {1800, 1200}) {
            RoleData::FinishBookData& book = *Books().Add();
            book.set_user(readers);
            // Both times start equal, but a collection moves just the second one.
            book.set_finishtime(Now());
            book.set_lastgetofflinedingyuemoneytime(Now());
        }
    }

    static RoleManager& Rules() { return RoleManager::Instance(); }
    static google::protobuf::RepeatedPtrField<RoleData::FinishBookData>& Books() {
        return *RoleDataModel::Instance().GetBookData().mutable_finishbookdatalist();
    }
    static std::int64_t Now() { return TheDevice().clock.UnixMilliseconds() / 1000; }
    static void PassMinutes(std::int64_t minutes) { TheDevice().clock.MoveForward(minutes * 60'000); }

    /// What a collection paid; nothing when the server did not answer.
    std::optional<std::int64_t> Collect() {
        // The whole balance is compared, so other income during these frames would count as well.
        const std::int64_t before = Main::Money();
        std::optional<bool> answered;
        Rules().GetAllDingYueOffLineAward([&](bool success) { answered = success; });
        RunUntil([&] { return answered.has_value(); }, 10);
        return *answered ? std::optional(Main::Money() - before) : std::nullopt;
    }

    OfflineDingYueData Estimate() {
        std::optional<OfflineDingYueData> estimate;
        Rules().CalcOfflineDingYueMoneyAllBookFromLastGet([&](const OfflineDingYueData& data) { estimate = data; });
        RunUntil([&] { return estimate.has_value(); }, 10);
        return *estimate;
    }
};

TEST_F(OfflineIncomeTest, MinutesArePaidOnceEvenToTwoRequestsAtATime) {
    PassMinutes(10);
    EXPECT_EQ(Estimate().totalEarn, 50);
    EXPECT_EQ(Estimate().minute, 10);
    // Still unanswered when Collect notes the balance and sends its own request. Together they
    // bring 10 minutes times 5; paying both in full would show as 100.
    Rules().GetAllDingYueOffLineAward([](bool) {});
    EXPECT_EQ(Collect(), 50);
    EXPECT_EQ(Collect(), 0);

    std::int64_t sinceFinished = 0;
    Rules().CalcOfflineTotalDingYueMoney([&](std::int64_t total) { sinceFinished = total; }, Books()[0]);
    Frames(2);
    EXPECT_EQ(sinceFinished, 30);
    // The argument is in seconds: 59.9 holds no whole minute, 120.5 holds two at 5 each.
    EXPECT_EQ(Rules().GetOfflineDingYueMoneyByTime(59.9F), 0);
    EXPECT_EQ(Rules().GetOfflineDingYueMoneyByTime(120.5F), 10);
}

TEST_F(OfflineIncomeTest, OnlyWholeMinutesSinceEachStartCount) {
    std::vector<std::int64_t> minutes;
    const auto note = [&](const std::vector<OfflineDingYueData>& spans) {
        for (const OfflineDingYueData& span : spans)
            minutes.push_back(span.minute);
    };
    // 170 seconds hold two whole minutes. A start that lies 600 seconds ahead gives 0, not a
    // negative count.
    Rules().GetMinuteListFromServiceTime(note, {Now() - 170, Now() - 30, Now() + 600});
    Frames(2);
    EXPECT_THAT(minutes, testing::ElementsAre(2, 0, 0));
}

TEST_F(OfflineIncomeTest, WhatExceedsTheBookcaseIsNotKept) {
    for (const int level : {-1, 1}) {
        HouseManage::S->BookCase = level + 3;
        const std::int64_t cap = std::stoll(DataTable::FindFurnitureByNameAndLevel("Bookcase", level)->buff);
        // This many minutes would earn five times the cap. The cap is paid, and the next
        // collection finds 0 because the surplus went with its minutes.
        PassMinutes(cap);
        EXPECT_EQ(Estimate().totalEarn, cap);
        EXPECT_EQ(Collect(), cap);
        EXPECT_EQ(Collect(), 0);
    }
}

// A failed request must leave the last collection time alone, which is why the ten minutes still
// bring 50 at the end. An estimate reports failure with the time stamp -1, while the total since
// the finish makes no callback.
TEST_F(OfflineIncomeTest, NothingIsLostToAServerThatIsDownOrTalksRubbish) {
    PassMinutes(10);
    Server().isDown = true;
    Rules().CalcOfflineTotalDingYueMoney([](std::int64_t) { ADD_FAILURE(); }, Books()[0]);
    EXPECT_EQ(Estimate().nowTimeStamp, -1);
    EXPECT_EQ(Estimate().totalEarn, 0);
    EXPECT_EQ(Collect(), std::nullopt);
    EXPECT_TRUE(Sees("获取服务器时间出错！"));
    for (const char* answer : {"", R"({"error":40400})", R"({"time_long":-5000})"}) {
        TheDevice().http = std::make_unique<FixedServer>(answer);
        // The previous message has to be gone first, or it would satisfy the check for the next
        // one.
        RunUntil([&] { return !Sees("获取服务器时间出错！"); });
        EXPECT_EQ(Collect(), std::nullopt) << answer;
        EXPECT_TRUE(Sees("获取服务器时间出错！")) << answer;
    }
    TheDevice().http = std::make_unique<BuiltInServer>();
    EXPECT_EQ(Collect(), 50);
}

TEST_F(OfflineIncomeTest, AnAnswerForAGameThatHasBeenLeftIsDropped) {
    Rules().GetAllDingYueOffLineAward([](bool) { ADD_FAILURE(); });
    CloseCreat::Back();
    Frames(5);
    EXPECT_TRUE(IsShown("MainMenu"));
}

TEST_F(OfflineIncomeTest, ThereIsOneBadgeHoweverOftenItIsPlaced) {
    PassMinutes(10);
    Rules().InitOfflineAlert();
    Rules().InitOfflineAlert();
    CheckScreen("offline-badge");
    EXPECT_EQ(TextOf("OfflineDingYueAlert(Clone)"), "50");
    OfflineDingYueAlert::Shown()->GetNode().Destroy();
    EXPECT_FALSE(OfflineDingYueAlert::Shown());
}

TEST_F(OfflineIncomeTest, ALateAnswerDoesNotReachAWindowThatThePoolHasHandedOutAgain) {
    /// Keeps every answer until the test gives it.
    struct HeldServer : Http {
        Pending Get(const std::string& /*url*/, float /*timeoutSeconds*/) override {
            // Requester and test share one reply object, so filling it in later is how the answer
            // arrives.
            return held.emplace_back(std::make_shared<HttpReply>());
        }
        Pending Post(const std::string& url, const std::vector<FormPart>&, float) override { return Get(url, 0); }
        void Poll() override {}
        void Answer(std::size_t request, std::int64_t unixSeconds) {
            *held.at(request) = {true, "", R"({"time_long":)" + std::to_string(unixSeconds * 1000) + "}"};
        }

        std::vector<std::shared_ptr<HttpReply>> held;
    };
    auto held = std::make_unique<HeldServer>();
    // Taken before the move, since the device owns the server afterwards.
    HeldServer& server = *held;
    TheDevice().http = std::move(held);
    PassMinutes(10);
    PanelMgr& panels = *PanelMgr::Instance;
    const auto open = [&] {
        return panels.OpenPanelByType<OfflineEarnGetPanel>(ObjectPoolSingle::OfflineEarnGetPanel,
                                                           panels.GetPanelParent());
    };

    const Handle<OfflineEarnGetPanel> first = open();
    // A plain handle compares equal across two uses of a pooled window. This one is tied to the
    // use it was made in: it is empty once that use ends and stays empty in the next.
    const PooledHandle<OfflineEarnGetPanel> guard(first.Get());
    panels.ClosePanel(*first);
    EXPECT_FALSE(guard) << "closed";
    const Handle<OfflineEarnGetPanel> second = open();
    ASSERT_EQ(first, second) << "the pool hands the same window out again";
    EXPECT_FALSE(guard) << "in its next use";
    EXPECT_TRUE(PooledHandle<OfflineEarnGetPanel>(second.Get()));

    ASSERT_EQ(server.held.size(), 2U);
    // Request 0 belongs to the closed first opening, so the placeholder must stay; request 1 fills
    // in 10 minutes times 5.
    server.Answer(0, Now());
    Frames(3);
    EXPECT_EQ(TextOf("txt_totalEarnMoney"), "--") << "the answer to the first opening";
    server.Answer(1, Now());
    Frames(3);
    EXPECT_EQ(TextOf("txt_totalEarnMoney"), "50");
}

} // namespace
} // namespace ink
