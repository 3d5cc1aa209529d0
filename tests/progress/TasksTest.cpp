/*
 * Checks how reports of progress turn into task states, rewards, saved counters and red dots, on a
 * task table that each test writes for itself. Start swaps the tables in, goes to the title screen
 * and creates a record; after that Report feeds values in, Status, Bar and IsLit read the outcome
 * back, and Collect asks for a reward. The state behind these calls is reached through singletons
 * and belongs to the current record, so a test that needs untouched counters calls NewRecord in
 * between. Failures that the code under test logs are claimed with ExpectError.
 */
#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "framework/events/TheMessage.h"
#include "framework/reddots/RedPointManager.h"
#include "framework/tables/DataTable.h"
#include "progress/counters/AchievementManager.h"
#include "progress/tasks/TaskManager.h"
#include "save/record/InitRoleCommand.h"
#include "save/record/RoleDataModel.h"
#include "tests/support/GameTest.h"
#include "tests/support/TaskTable.h"

namespace ink {
namespace {

using testing::ElementsAre;
using enum TaskType;

// A task moves through these in order: short of its goal, goal reached with the reward still to be
// collected, reward collected.
constexpr auto pending = TaskStatusType::UnAccomplished;
constexpr auto waiting = TaskStatusType::Accomplished;
constexpr auto collected = TaskStatusType::GotAward;

/// The engine alone: a record and its tasks, but no main screen.
class TasksTest : public GameTest {
protected:
    void Start(const std::vector<TaskRow>& tasks) {
        ReplaceAsset(taskTableFile, TaskTable(tasks));
        // Reports name a study by its text, while the counters and goals use the id: 乙 is stored
        // as 2 and 甲 as 1.
        ReplaceAsset("res/DataTable/studySetting.json", R"([{"id": "1", "name": "甲"}, {"id": "2", "name": "乙"}])");
        // The first field of an award entry matters to the counters. 散步 has entries for 10007 and
        // 10008 that begin with 2, and these are counted; its entry for 10001 and the one of 撰稿
        // for 10007 begin with 1 and are not.
        ReplaceAsset("res/DataTable/activitySetting.json",
                     R"([{"id": "1", "name": "散步", "award": "2|10007|5$1|10001|5$2|10008|5"},
                         {"id": "2", "name": "撰稿", "award": "1|10007|5"}])");
        StartToTitle();
        NewRecord();
    }

    // InitTask comes last, as it works on the record that the two calls before it have set up. A
    // test may call this again halfway to get a second record with fresh tasks and counters.
    static void NewRecord() {
        InitRoleCommand::CreateNewRoleData();
        InitRoleCommand::CheckIfRoleDataInit();
        InitRoleCommand::InitTask(RoleDataModel::Instance().Record());
    }

    // The empty default value serves the goals that simply count how often they are reported.
    static void Report(TaskType type, const ProgressValue& value = {}) {
        AchievementManager::Instance().ChangeProcess(type, value);
    }
    // Goes through the event that asks for a reward instead of calling the task code, so the
    // listener behind it is tested as well.
    static void Collect(int id) { EventCenter::Call(EventDef::GetTaskReward, DataTable::FindTaskSetting(id)); }
    static TaskStatusType Status(int id) { return RoleDataModel::Instance().FindTaskStatusById(id); }
    // The row is dereferenced, so the id has to be in the table that Start was given.
    static ProcessData Bar(int id) { return TaskManager::Instance().GetTaskProcess(*DataTable::FindTaskSetting(id)); }
    static bool IsLit(RedPointType type, int id = 0) {
        return RedPointManager::Instance().GetRedPointFromDic(type, id).nodeVal;
    }
    static RoleData::AchievementData& Counters() { return RoleDataModel::Instance().GetAchievementData(); }
};

// Each case becomes one task. The state is checked before every report, so a goal that is reached
// one report too early fails just as one that is never reached.
TEST_F(TasksTest, EveryKindOfGoalIsReachedByItsLastReportAndNoSooner) {
    // These add up to 99, one short of the goal of 100 for fourDNum, while the numbers in strong
    // add up to exactly 100. The empty report between the two must not change the result.
    static constexpr std::array weak{10, 20, 30, 39};
    static constexpr std::array strong{1, 1, 1, 97};
    // Does not fit into 32 bits. As a float, huge - 1 rounds to the same 5e9, so the cases that
    // report it before huge would be reached one report early if the goal were compared in float.
    constexpr std::int64_t huge = 5'000'000'000;
    const ProgressValue nothing;
    // Some goals add up and others keep a best: PublishNum reaches 3 with 1 and 2, but BookSale
    // stays pending at 4999 and 10 although their sum is above 5000. For WeekRank lower is better,
    // so 12, 6 and 30 miss a goal of 5, and a rank of -3 is shown as 1. AwardNum does not count
    // place 30: only 3 and 1 make up its two.
    const struct {
        TaskType goal;
        const char* param;
        std::vector<ProgressValue> reports;
        // The figure that the bar shows after the last report. It can go past the goal, as chapter
        // 9 does for a goal of 8.
        float progress;
        // Differs from the goal where the reports of another type feed it, as StudyNum does for
        // AccomplishAllStudyKind. The default can read goal because members are initialised in the
        // order of their declaration.
        TaskType reported = goal;
    } cases[] = {
        {StartBookTimes, "2", {nothing, nothing}, 2},
        {HighestChapter, "8", {7, 3, 9}, 9},
        {UpLoadBookTimes, "2", {nothing, nothing}, 2},
        {ChooseThemeTimes, "2", {"武侠", "武侠"}, 2},
        {ChangeWorkStatus, "1", {nothing}, 1},
        {ClickedAddGroup, "1", {nothing}, 1},
        {ClickedGameIntro, "1", {nothing}, 1},
        {ClickedWriterRange, "1", {nothing}, 1},
        {ClickedGameSpeed, "1", {nothing}, 1},
        {ClickedPost, "1", {nothing}, 1},
        {UpdateHouseTimes, "2", {7, 7}, 2},
        {BuyFurnitureTimes, "2", {FurnitureType::Bed, FurnitureType::Bed}, 2},
        {AccomplishAllStudyKind, "1", {"乙", "乙", "甲"}, 1, StudyNum},
        {ChooseThemeKind, "2", {"武侠", "武侠", "末世"}, 2, ChooseThemeTimes},
        {fourDNum, "100", {weak, nothing, strong}, 100},
        {WeekRank, "5", {12, 6, 30, 5}, 5},
        {WeekRank, "1", {2, -3}, 1},
        {FansNum, "501", {500.5, 3e9, 501.5}, 502},
        {UserNum, "300", {299, 1, 300}, 300},
        {AwardNum, "2", {3, 30, 30, 1}, 2},
        {PublishNum, "3", {1, 2}, 3},
        {SignTime, "2", {1, 1}, 2},
        {TVNum, "2", {1, 1}, 2},
        {MovieNum, "2", {1, 1}, 2},
        {ActivityGetPropertyTimes, "10007|2", {"散步", "撰稿", "散步"}, 2},
        {ActivityNum, "2|2", {"撰稿", "散步", "撰稿"}, 2},
        {StudyNum, "2|3", {"乙", "甲", "乙", "乙"}, 3},
        {HigestScore, "7.3", {"18K|7.2", "终点网|7.3"}, 7.3F},
        {HighestAward, "2", {30, 3, 1}, 1, AwardNum},
        {HighestPiaoFang, "5000000000", {-1, huge - 1, huge}, 5e9F},
        {HighestKengNum, "4", {3, 1, 4}, 4},
        {ADClickNum, "2", {nothing, nothing}, 2},
        {HighestMoneyNum, "5000000000", {-1, huge - 1, huge}, 5e9F},
        {StartUpdateTime, "2", {nothing, nothing}, 2},
        {BookSale, "5000", {4999, 10, huge}, 5e9F},
        {HighestScoreInDifferentNet, "18K|8", {"终点网|9.0", "18K|7.9", "18K|8.0"}, 8, HigestScore},
    };
    // The ids count up from 0 in the order of the cases, which the loop below relies on. The goal
    // is taken from param and the end of the bar from targetNum: StartBookTimes is reached at 2
    // and still shows 2 of 9.
    std::vector<TaskRow> table;
    for (const auto& each : cases)
        table.push_back(
            {.id = static_cast<int>(table.size()), .type = each.goal, .param = each.param, .targetNum = "9"});
    Start(table);

    int id = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("type {}", static_cast<int>(each.goal)));
        // Several cases are fed by the same type of report, such as the two for WeekRank, so each
        // one needs counters that the earlier ones have not touched.
        NewRecord();
        EXPECT_FALSE(TaskManager::Instance().HandleTaskById(id));
        for (const ProgressValue& value : each.reports) {
            EXPECT_EQ(Status(id), pending);
            Report(each.reported, value);
        }
        EXPECT_EQ(Status(id), waiting);
        // The id moves on here, at its last use in the round.
        EXPECT_EQ(Bar(id++), (ProcessData{each.progress, 9}));
    }
}

// For a rank the best is the lowest figure, so 40 after 3 leaves 3, while the other types keep
// their highest.
TEST_F(TasksTest, ARecordKeepsItsBestWhenTheCurrentFigureFalls) {
    // A new book starts again at chapter 1, a serial loses readers, money is spent: the records stay where they were.
    const struct {
        TaskType record;
        std::vector<ProgressValue> reports;
        float best;
    } cases[] = {
        {HighestChapter, {9, 1}, 9},   {UserNum, {300, 12}, 300}, {HighestKengNum, {4, 0}, 4},
        {FansNum, {500.0, 20.0}, 500}, {WeekRank, {3, 40}, 3},    {HighestMoneyNum, {5000, 3000}, 5000},
        {BookSale, {5000, 10}, 5000},
    };
    // Only the current figure of the bar is compared, so one large number does for every param and
    // targetNum.
    std::vector<TaskRow> table;
    for (const auto& each : cases)
        table.push_back(
            {.id = static_cast<int>(table.size()), .type = each.record, .param = "100000", .targetNum = "100000"});
    Start(table);

    int id = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("type {}", static_cast<int>(each.record)));
        NewRecord();
        for (const ProgressValue& value : each.reports)
            Report(each.record, value);
        EXPECT_EQ(Bar(id++).cur, each.best);
    }
}

TEST_F(TasksTest, CountersAreStoredInTheFormOfTheSaveFile) {
    Start({});
    for (const int place : {3, 30, 1, 30})
        Report(AwardNum, place);
    for (const char* score : {"18K|9", "穿越网|6.5", "18K|8.0", "穿越网|7.25"})
        Report(HigestScore, score);
    for (const char* study : {"乙", "乙", "甲"})
        Report(StudyNum, study);
    Report(BuyFurnitureTimes, FurnitureType::Bed);
    Report(BuyFurnitureTimes, FurnitureType::Bed);
    Report(ActivityGetPropertyTimes, "散步");

    // Entries are written as place and count, in the order in which the places were first
    // reported. The second 30 raises its count instead of adding an entry.
    EXPECT_THAT(Counters().awardstatus(), ElementsAre("3|1", "30|2", "1|1"));
    // One entry is kept for each site, with its best score at one decimal: 8.0 does not lower the
    // 9, and 7.25 replaces 6.5 and is written as 7.3.
    EXPECT_THAT(Counters().highestscoreinbooknet(), ElementsAre("18K|9.0", "穿越网|7.3"));
    EXPECT_THAT(Counters().participatedstudy(), ElementsAre("2|2", "1|1"));
    // Furniture is not merged, unlike the studies above: buying the same piece twice gives two
    // entries.
    EXPECT_THAT(Counters().buyfurniturenum(), ElementsAre("Bed|1", "Bed|1"));
    EXPECT_THAT(Counters().activegetpropertynum(), ElementsAre("10007|1", "10008|1"));
    EXPECT_EQ(Counters().highestscore(), 9);
    // With -1 the result is the number of different studies, 2, and not the three reports.
    EXPECT_EQ(AchievementManager::GetStudyNum(-1), 2);

    // A negative rank in the record is turned into 999 by the getter, which also writes it back.
    // The stored field must therefore be checked after the call.
    Counters().set_higestweekrank(-4);
    EXPECT_EQ(AchievementManager::GetHighestWeekRank(), 999);
    EXPECT_EQ(Counters().higestweekrank(), 999);
}

TEST_F(TasksTest, AReportOfTheWrongKindIsALoggedErrorNotAZeroOrAnEmptyText) {
    Start({});
    // A double is accepted where a whole number is read, and 7.9 counts as 7. The text and the
    // empty report that follow must leave that 7 alone.
    Report(HighestChapter, 7.9);
    Report(HighestChapter, "12");
    Report(StudyNum, std::int64_t{1});
    Report(BuyFurnitureTimes, std::int64_t{3});
    Report(HighestChapter);
    EXPECT_EQ(Counters().highestchapter(), 7) << "a double is cut to its whole part";
    EXPECT_THAT(Counters().participatedstudy(), testing::IsEmpty());
    // Types appear by their number, 2 for HighestChapter and 117 for StudyNum. std::int64_t is
    // named long here, which depends on the platform defining it that way.
    ExpectError("the report of task type 2 reads a value of type long but was handed std::string_view");
    ExpectError("the report of task type 117 reads a value of type std::string_view but was handed long");
    ExpectError("reads a value of type ink::FurnitureType but was handed long");
}

// Task 1 has a type without a counter and task 2 a goal that is not a number. Both have to stay
// pending whatever is reported, and the bar of the first shows -1.
TEST_F(TasksTest, AGoalThatCannotBeCountedIsNeverReached) {
    Start({{.id = 1, .type = BookScoreWhenFinish, .param = "0", .targetNum = "1"},
           {.id = 2, .type = HighestMoneyNum, .param = "很多"}});
    Report(BookScoreWhenFinish);
    Report(HighestMoneyNum, 1000);
    EXPECT_EQ(Status(1), pending);
    EXPECT_EQ(Status(2), pending);
    EXPECT_EQ(Bar(1).cur, -1);
    ExpectError("寻找一个不存在的游戏进度tasktype--BookScoreWhenFinish");

    // A report that arrives after Clear has to return without throwing.
    RoleDataModel::Instance().Clear();
    EXPECT_NO_THROW(Report(StartBookTimes));
}

// Task 2 follows task 1 and only shows up once the reward of task 1 has been collected.
TEST_F(TasksTest, CollectingPaysOnceOpensTheNextTaskAndTellsTheWindows) {
    Start({{.id = 1, .type = StartBookTimes, .next = 2, .award = "1|10001|500$1|77|1$0|1|1$2|10007|10"},
           {.id = 2, .type = UserNum, .param = "5", .after = 1}});
    Main::SetMoney(0);
    Role::Light = 0;
    // The goal of task 2 is met before the task is opened, so it has to be found waiting at the
    // moment when it opens, without another report.
    Counters().set_highestusernum(5);
    std::vector<std::string> told;
    EventCenter::AddListener(EventDef::TaskControlPanel, [&](const std::any& args) {
        const auto message = std::any_cast<TaskControlPanelMessage>(args);
        told.push_back(fmt::format("type {} task {} next {} status {}", static_cast<int>(message.type), message.taskId,
                                   message.nextTaskId, static_cast<int>(message.statusType)));
    });

    // The goal has not been reached yet, so this must neither pay nor tell the windows anything.
    Collect(1);
    EXPECT_EQ(Bar(1), (ProcessData{0, 1}));
    Report(StartBookTimes);
    EXPECT_EQ(Bar(1), (ProcessData{1, 1}));
    Collect(1);
    // The unknown item 77 is logged and skipped. The entry for 10007 comes after it in the award
    // and is still paid, as the 10 in Role::Light shows.
    ExpectError("没有这个id的物品77");
    // A second request for the same reward pays nothing: the money stays at 500 and not 1000.
    Collect(1);
    EXPECT_EQ(Main::Money(), 500);
    EXPECT_EQ(Role::Light, 10);

    Report(StartBookTimes);
    Collect(2);
    // The report gives the first line. Collecting task 1 gives the next three: task 2 is already
    // waiting, task 1 names 2 as its successor, and task 1 is now collected. The second request
    // and the second report add nothing, and collecting task 2, which has no successor, gives the
    // last line.
    EXPECT_THAT(told, ElementsAre("type 1 task 1 next 0 status 2", "type 1 task 2 next 0 status 2",
                                  "type 2 task 1 next 2 status 2", "type 1 task 1 next 0 status 3",
                                  "type 3 task 2 next 0 status 0"));
    EXPECT_EQ(Status(2), collected);
}

TEST_F(TasksTest, ATaskWithoutAUsableRewardPaysNothing) {
    Start({{.id = 1, .type = StartBookTimes, .award = "0"}, {.id = 2, .type = StartBookTimes, .award = "1|10001|-5"}});
    // Above zero, so that paying out -5 would show as 595.
    Main::SetMoney(600);
    Report(StartBookTimes);
    Collect(1);
    ExpectError("没有奖励要领取，却点了领取");
    // With nothing to pay, the request is an error and the task keeps waiting instead of being
    // marked as collected.
    EXPECT_EQ(Status(1), waiting);
    Collect(2);
    ExpectError("-5 of item 10001");
    EXPECT_EQ(Main::Money(), 600);
}

TEST_F(TasksTest, RedDotsFollowTheWaitingRewardsOfTheCurrentRecord) {
    Start({{.id = 1, .type = StartBookTimes, .group = TaskBigType::Common},
           {.id = 2, .type = StartBookTimes, .group = TaskBigType::Common},
           {.id = 3, .type = FansNum, .group = TaskBigType::Title}});
    Report(FansNum, 1.0);
    EXPECT_TRUE(IsLit(RedPointType::TitleTaskBtn));
    // A waiting title task lights its own button but not the one for all tasks.
    EXPECT_FALSE(IsLit(RedPointType::AllTaskBtn));

    Report(StartBookTimes);
    Collect(1);
    // The dot of the collected task goes out, while the button of its group stays lit because task
    // 2 still waits.
    EXPECT_FALSE(IsLit(RedPointType::CommonTaskSingle, 1));
    EXPECT_TRUE(IsLit(RedPointType::CommonTaskBtn));
    EXPECT_TRUE(IsLit(RedPointType::AllTaskBtn));

    // This is a copy, since NewRecord fills the very object that Record returns.
    const RoleData::RoleInfo firstAuthor = RoleDataModel::Instance().Record();
    NewRecord();
    EXPECT_FALSE(IsLit(RedPointType::AllTaskBtn));
    EXPECT_FALSE(IsLit(RedPointType::TitleTaskBtn));

    RoleDataModel::Instance().Record() = firstAuthor;
    // The dots have to be worked out again from the tasks stored in the record, as no report is
    // made after the switch.
    InitRoleCommand::InitTask(RoleDataModel::Instance().Record());
    EXPECT_TRUE(IsLit(RedPointType::AllTaskBtn));
    Collect(2);
    // Task 3 is still waiting in this record, which again does not count for the button of all
    // tasks.
    EXPECT_FALSE(IsLit(RedPointType::AllTaskBtn));
}

} // namespace
} // namespace ink
