/*
 * Checks the to-do window with its jobs, outings and studies, from the price and reward rules up
 * to whole runs by taps. The fixture replaces the activity and study tables with small ones and
 * starts with known money, energy and inspiration, so expected values can be worked out from the
 * table strings. A run goes from the start or ad button through 93 frames of work to a result that
 * has to be confirmed before the next one. Random results are fixed by queueing draws in the dice
 * before the frame that uses them. The last test leaves the tables alone and runs the shipped
 * items.
 */
#include "RoleInfo.pb.h"
#include "day/activities/ActivityRules.h"
#include "day/activities/LightandStudy.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "framework/tables/Rows.h"
#include "progress/hub/CloseCreat.h"
#include "save/items/ItemManager.h"
#include "save/record/RoleDataModel.h"
#include "save/slots/ArchiveMgr.h"
#include "tests/support/GameTest.h"
#include "writing/catalogue/Bookmanerge.h"

namespace ink {
namespace {

using testing::ElementsAre;

TEST(ActivityRules, StudyCostGrowsByGradeAndNeverPaysThePlayer) {
    const struct {
        int grade, cost;
    } cases[] = {{SpeedGrade(99), 0},        {SpeedGrade(150), 0},      {SpeedGrade(250), 1500},
                 {SkillGrade(3, 20), 0},     {SkillGrade(30, 0), 3000}, {SkillGrade(30, 1), 1500},
                 {SkillGrade(200, 0), 28500}};
    for (const auto& [grade, cost] : cases)
        EXPECT_EQ(StudyCostAt(1000, grade), cost) << "grade " << grade;
}

TEST(ActivityRules, TrophyCabinetMoreThanDoublesAnOuting) {
    const struct {
        // Levels 1, 2 and 4 give shown × (2 + 0.03 × level), so 300 at level 2 becomes 300 × 2.06
        // = 618. Levels 0, 5 and -1 lie outside the range and leave the amount as it is.
        int shown, level, added;
    } cases[] = {{100, 0, 100}, {100, 1, 203}, {100, 2, 206}, {300, 2, 618}, {100, 4, 212}, {100, 5, 100}, {7, -1, 7}};
    for (const auto& [shown, level, added] : cases)
        EXPECT_EQ(InspirationWithTrophies(shown, level), added) << "level " << level;
}

class TodoList : public GameTest {
protected:
    /// Unless forced, the first job always has its first outcome: the draw falls on the other weights once in a
    /// million times. The locked job can be put first, where the window selects it by itself.
    void Start(bool lockedJobFirst = false) {
        // A job costs 20 energy and no money. Its outcomes pay 60, 200 or 450 in place of the
        // plain award of 90; the weight of 0 keeps the second from being drawn.
        const std::string article = R"({"id":"10001","name":"撰稿","uiName":"article","AnimationUI":"article",
            "consume":"1|10001|0$2|10006|20","award":"1|10001|90","ADMulti":"3","LuckNum":"2","DetailDes":"撰稿|写短稿",
            "ExtraAddWeight":"1000000|0|1","ExtraAddCount":"60|200|450","ExtraDes":"平淡的|优秀的|惊艳的"})";
        // This job has no outcome lists, so it pays its plain award of 200. The unlock text is
        // also the toast shown when it is refused.
        const std::string tutoring = R"({"id":"10011","name":"辅导","uiName":"tutoring","AnimationUI":"tutoring",
            "consume":"1|10001|0$2|10006|25","award":"1|10001|200","ADMulti":"3","LuckNum":"5","UnlockDes":"能力到30"})";
        // An outing costs 50 money and 10 energy and awards up to 100 inspiration; the refusal
        // test relies on these two prices.
        const std::string park = R"({"id":"10003","name":"公园","uiName":"park","AnimationUI":"park",
            "consume":"1|10001|50$2|10006|10","award":"2|10007|100","ADMulti":"3"})";
        const std::string cinema = R"({"id":"10009","name":"电影","uiName":"cinema","AnimationUI":"cinema",
            "consume":"1|10001|70$2|10006|10","award":"2|10007|150","ADMulti":"3"})";
        ReplaceAsset("res/DataTable/activitySetting.json",
                     "[" + (lockedJobFirst ? tutoring + "," + article : article + "," + tutoring) + "," + park + "," +
                         cinema + "]");
        ReplaceAsset("res/DataTable/studySetting.json", R"([
            {"id":"10001","name":"速度练习","uiName":"studySpeed","AnimationUI":"studySpeed",
             "consume":"1|10001|1000$2|10006|15","award":"2|10005|100","ADMulti":"2"},
            {"id":"10003","name":"角色塑造","uiName":"studyCharacter","AnimationUI":"studyCharacter",
             "consume":"1|10001|1000$2|10006|15","award":"2|10002|10","ADMulti":"2"}])");
        StartNewGame();
        // Round starting values, so that later checks are plain sums.
        Main::SetMoney(10'000);
        Role::SetEnegy(100);
        Role::Light = 0;
    }

    void Open() {
        Tap("btn_active");
        Frames(20);
    }

    /// Presses the button, waits for the result and returns its line.
    std::string Work(const char* button = "btn_start") {
        Tap(button);
        RunUntil([&] { return IsShown("Confirm"); }, 100);
        // The result stays open here, so the caller has to tap Confirm before starting another
        // run.
        return TextOf("WorkingAdd");
    }

    void ExpectRefusal(const char* button, const std::string& toast) {
        // Low energy brings up a hint.
        Frames(1);
        // Clears the notices that are waiting, so that they do not get in the way of the refusal's
        // toast.
        ReadNotices();
        const auto state = [] {
            // The serialized record covers what the single values miss, such as skill targets.
            return std::tuple(Main::Money(), Role::Enegy(), Role::Light, Role::Speed,
                              RoleDataModel::Instance().Record().SerializeAsString());
        };
        const auto before = state();
        Tap(button);
        EXPECT_EQ(TextOf("TongzhiText"), toast);
        // Waits for the toast to go, so that a following refusal cannot pass on the old text.
        RunUntil([&] { return !IsShown("TongzhiText"); });
        EXPECT_FALSE(IsShown("Working(Clone)") || IsShown("SkipVideo"));
        EXPECT_TRUE(state() == before);
    }

    static void GiveTickets(std::uint64_t count) { ItemManager::Instance().GetItem(10002, count); }
    // Returns a reference into the live record, so an assignment through it changes the running
    // game at once. A plain auto return type would hand out a copy.
    static auto& SkillTargets() {
        return *RoleDataModel::Instance().Record().mutable_propertydata()->mutable_fakeskill();
    }
};

TEST_F(TodoList, AJobIsForcedToACriticalResultWhenItsLuckIsFull) {
    Start();
    Open();
    for (const char* luck : {"1/2", "2/2"}) {
        EXPECT_EQ(Work(), "+60元");
        EXPECT_EQ(TextOf("Extra"), "平淡的");
        Tap("Confirm");
        EXPECT_EQ(TextOf("撰稿/trans_lucky/Image/txt_lucky"), luck);
    }
    // The luck is full after two ordinary runs, so the third is forced to the outcome that pays
    // 450, and the counter goes back to 0/2.
    EXPECT_EQ(Work(), "+450元\n暴击！");
    EXPECT_EQ(TextOf("Success") + TextOf("Extra") + TextOf("ExtraDes"), "恭喜写出惊艳的稿件");
    Tap("Confirm");
    EXPECT_TRUE(Sees("0/2"));
    // 10,000 + 60 + 60 + 450 = 10,570, and three runs at 20 energy each leave 40 of 100.
    EXPECT_EQ(Main::Money(), 10'570);
    EXPECT_EQ(Role::Enegy(), 40);

    EXPECT_FALSE(Main::TimeFlow);
    Tap("img_close");
    EXPECT_TRUE(Main::TimeFlow);
}

TEST_F(TodoList, JobsWithoutEnoughOutcomesOrWithoutLuck) {
    StartEmpty();
    ActivitySetting job;
    // Without outcome lists the plain award is paid, and a needed luck of 0 does not force
    // anything.
    job.award = "1|10001|90";
    job.LuckNum = "0";
    EXPECT_THAT(GetLightMoneyGet(job, 0), testing::FieldsAre(false, 90, ""));
    // With lists, a needed luck of 0 is full from the start. The forced result is the second
    // outcome with weight 1, not the last one, whose weight is 0.
    job.ExtraAddWeight = "1000000|1|0";
    job.ExtraAddCount = "10|20|30";
    job.ExtraDes = "甲|乙|丙";
    EXPECT_THAT(GetLightMoneyGet(job, 0), testing::FieldsAre(true, 20, "乙"));
}

TEST_F(TodoList, AnOutingIsSettledOnceOnTheNinetyThirdFrameAndSaved) {
    Start();
    // Trophy level 2, which turns the drawn 100 inspiration into 206.
    HouseManage::S->RewardShowBoxControl = 2;
    Open();
    Tap("CC_Light");
    EXPECT_FALSE(IsShown("电影"));
    LightandStudy::S->CreatWorking();
    // One frame short of the end, the price has not been taken yet; cost and reward are settled
    // together on the next frame.
    Frames(92);
    EXPECT_EQ(Main::Money(), 10'000);
    // A draw of 1 gives the full award of 100. The result line shows this amount without the
    // trophies.
    Dice().floats = {1};
    Dice().ints = {2};
    Frames(1);
    EXPECT_EQ(TextOf("WorkingAdd"), "灵感+100");
    EXPECT_FALSE(IsShown("txt_unlock"));
    // More than two further lengths of work pass without a tap on Confirm; a second settlement
    // would show in the sums.
    Frames(200);
    EXPECT_THAT(std::tuple(Main::Money(), Role::Enegy(), Role::Light), testing::FieldsAre(9950, 90, 206));

    // Nothing was saved by hand, so the values can come back from slot 0 only if the settlement
    // saved them.
    StartToTitle();
    ASSERT_TRUE(ArchiveMgr::Instance->EnterArchive(0));
    EXPECT_THAT(std::tuple(Main::Money(), Role::Enegy(), Role::Light), testing::FieldsAre(9950, 90, 206));
}

TEST_F(TodoList, LeavingTheGameDuringAnItemChargesNothingAndLeavesTimeFlowing) {
    Start();
    ArchiveMgr::Instance->AutoSave();
    Open();
    Tap("btn_start");
    CloseCreat::Back();
    Frames(20);
    ASSERT_TRUE(ArchiveMgr::Instance->EnterArchive(0));
    // Longer than the 93 frames a run takes, so work surviving the exit would have paid out by
    // now.
    Frames(100);
    ReadNotices();
    Frames(1);
    EXPECT_TRUE(Main::TimeFlow);
    EXPECT_EQ(Main::Money(), 10'000);
    Open();
    EXPECT_EQ(Work(), "+60元");
}

TEST_F(TodoList, AnAdMultipliesOneResultAndUnlocksATheme) {
    Start();
    GiveTickets(2);
    const std::size_t themes = Bookmanerge::S->BookThemeList.size();
    Open();
    Tap("CC_Light");
    EXPECT_EQ(TextOf("ADdo/Text"), "三倍收益");
    // Half of the award of 100 is 50, times three with the ad makes 150. The second run goes
    // without an ad and gets the plain 50.
    Dice().floats = {0.5F, 0.5F};
    EXPECT_EQ(Work("ADdo"), "灵感+150");
    EXPECT_EQ(TextOf("Success"), "多倍的快乐！");
    ASSERT_EQ(Bookmanerge::S->BookThemeList.size(), themes + 1);
    // A new theme is appended, so the one just unlocked is the last in the list.
    EXPECT_EQ(TextOf("txt_unlock"), "解锁“" + Bookmanerge::S->BookThemeList.back() + "”");
    EXPECT_EQ(Main::Money(), 9950);
    Tap("Confirm");
    EXPECT_EQ(TextOf("noADnum"), "免广告次数：1");
    EXPECT_EQ(Work(), "灵感+50");
}

TEST_F(TodoList, AStudyRaisesItsSkillAndThenItsPrice) {
    Start();
    SkillTargets()[1] = 25;
    Open();
    Tap("CC_Study");
    EXPECT_EQ(TextOf("ADdo/Text"), "二倍收益");
    // The first study gets its full 100. The second gets 10 × 0.75 = 7.5, cut to 7, which takes
    // its skill from 25 to 32.
    Dice().floats = {1, 0.75F};
    EXPECT_THAT(Work(), testing::EndsWith("+100"));
    EXPECT_EQ(Role::Speed, 250);
    // Speed was 150 before this study, where the price is still 0.
    EXPECT_EQ(Main::Money(), 10'000);
    Tap("Confirm");

    // This row has shown another item before.
    Tap("角色塑造");
    EXPECT_THAT(Work(), testing::EndsWith("+7"));
    Tap("Confirm");
    // The study is paid at the old price of 1500, and the higher skill then raises the next price
    // to 3000. Two studies at 15 energy leave 70.
    EXPECT_THAT(std::tuple(SkillTargets()[1], Main::Money(), Role::Enegy()), testing::FieldsAre(32, 8500, 70));
    EXPECT_EQ(LightandStudy::S->StudyCost, 3000);
    EXPECT_TRUE(Sees("3000"));
}

TEST_F(TodoList, RefusalsChangeNothingAndAskForNoAd) {
    Start();
    Role::Speed = 2000;
    Open();
    Tap("CC_Light");
    // Each pair fails on one side. Money may be spent down to 0, but energy has to stay above the
    // cost: 10 is refused for a cost of 10, while 11 passes below and leaves 1.
    for (const auto& [money, energy] : {std::pair(49, 11), std::pair(50, 10)}) {
        Main::SetMoney(money);
        Role::SetEnegy(energy);
        ExpectRefusal("btn_start", "金钱或体力不够");
        ExpectRefusal("ADdo", "金钱或体力不够");
    }
    Role::SetEnegy(11);
    Work();
    Tap("Confirm");
    EXPECT_THAT(std::tuple(Main::Money(), Role::Enegy()), testing::FieldsAre(0, 1));

    // Plenty of both, so that the refusal can only come from the skill being at its maximum.
    Main::SetMoney(50'000);
    Role::SetEnegy(100);
    Tap("CC_Study");
    ExpectRefusal("btn_start", "该技能已达到最大值。");

    // At this level the tab has no outings, so nothing is selected and the buttons have nothing to
    // start.
    LightandStudy::S->Level = 1;
    Tap("CC_Light");
    EXPECT_TRUE(IsShown("txt_empty"));
    ExpectRefusal("btn_start", "请选择一个待办事项");
}

TEST_F(TodoList, ALockedJobCannotBeStartedUntilTheSkillsAreThere) {
    Start(true);
    Open();
    ExpectRefusal("btn_start", "能力到30");
    ExpectRefusal("ADdo", "能力到30");

    Role::SetSkill({30, 30, 30, 30});
    Tap("CC_Activate");
    // The lock is still there right after the tab opens and goes within the next 61 frames, so a
    // check or a start needs that wait.
    EXPECT_TRUE(IsShown("辅导/trans_lock"));
    Frames(61);
    EXPECT_FALSE(IsShown("辅导/trans_lock"));
    EXPECT_EQ(Work(), "+200元");
}

TEST_F(TodoList, TheSelectionIsRememberedWhereItsRowIsShown) {
    Start();
    // The cinema does not show at the starting level, and the test needs two outings to choose
    // from.
    LightandStudy::S->Level = 4;
    Open();
    std::vector<std::string> selected;
    for (const char* tap : {"CC_Light", "电影", "CC_Light", "CC_Study", "CC_Light"}) {
        Tap(tap);
        const LightandStudy& list = *LightandStudy::S;
        // While an outing is selected Newlight is set; when it is null, the selection is the
        // study.
        selected.push_back(list.Newlight != nullptr ? list.Newlight->Name : list.Newstudy->Name);
    }
    // Tapping the same tab again keeps the cinema, but a visit to the studies brings the list back
    // to its first outing.
    EXPECT_THAT(selected, ElementsAre("公园", "电影", "电影", "速度练习", "公园"));
}

TEST_F(TodoList, EveryShippedItemRunsAndFitsTheScreen) {
    StartNewGame();
    Open();
    CheckScreen("todo-jobs");
    Tap("撰稿/btn_infoDes");
    CheckScreen("todo-job-info");
    Player().TapAt({20, 20});
    Tap("CC_Light");
    CheckScreen("todo-outings-short");

    // High level, skills, money and tickets, so that no item is held back by a lock or a price.
    LightandStudy::S->Level = 10;
    Role::SetSkill({60, 60, 60, 60});
    SkillTargets()[0] = 199;
    Main::SetMoney(1'000'000);
    GiveTickets(99);
    RoleDataModel::Instance().ChangeActivityLuckyNum(10012, 10);
    const auto run = [&](const TodoItem& item) {
        // Refilled for each item, since the runs together would use up the energy.
        Role::SetEnegy(100);
        Tap(item.Name);
        Tap("ADdo");
        CheckScreen("todo-running-" + item.id + item.Name);
        EXPECT_EQ(TextOf("Title"), item.Name);
        RunUntil([&] { return IsShown("Confirm"); }, 100);
        CheckScreen("todo-result-" + item.id + item.Name);
        Tap("Confirm");
    };
    const LaS& las = LightandStudy::S->las;
    for (const char* tab : {"CC_Activate", "CC_Light", "CC_Study"}) {
        Tap(tab);
        Frames(61);
        // Both lists are walked on each tab, and the check for a visible row picks the items that
        // belong to it.
        for (const Lights& activity : las.Jobs)
            if (IsShown(activity.Name))
                run(activity);
        for (const Studys& study : las.Study)
            if (IsShown(study.Name))
                run(study);
        CheckScreen(std::string("todo-") + tab);
    }
    // Each run uses one ticket, so the count also fails if an item was not shown on any tab or ran
    // twice.
    EXPECT_EQ(ItemManager::Instance().FindItemCount(10002), 99 - las.Jobs.size() - las.Study.size());
}

} // namespace
} // namespace ink
