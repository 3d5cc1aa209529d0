/*
 * Checks how rewards are earned, shown and collected: task rows and their red dots, the title
 * ladder, the bag and the reward pop-up. Progress comes from real taps or from Report, which hands
 * it to AchievementManager; the open window then has to show the new state, and collecting must
 * pay and move the lists on. Small tables are put in place before the game starts wherever order,
 * chains or stacking matter. Windows are given 20 frames to open, and several tests check that
 * time stands still meanwhile.
 */
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "framework/panels/PanelMgr.h"
#include "framework/tables/DataTable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/bag/GetAwardPanel.h"
#include "progress/bag/KnapsackPanel.h"
#include "progress/bag/SingleConsumeView.h"
#include "progress/counters/AchievementManager.h"
#include "progress/tasks/TaskManager.h"
#include "save/items/ItemManager.h"
#include "save/slots/ArchiveMgr.h"
#include "tests/support/SerialGameTest.h"
#include "tests/support/TaskTable.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardsTest : public SerialGameTest {
protected:
    void Open(std::string_view button) {
        Tap(button);
        Frames(20);
    }

    // Opens a panel without its button, for cases in which the arguments or the contents of the
    // panel are what counts.
    template <class Panel> void OpenPanel(const PanelArgs& args = {}) {
        PanelMgr::Instance->OpenPanel<Panel>(PanelMgr::Instance->GetPanelParent(), args);
        Frames(20);
    }

    /// The text of the label of that name in each child of a list.
    std::vector<std::string> Column(std::string_view list, std::string_view label) {
        // Each child of the list must contain a label of that name. The texts come in the order of
        // the children, so comparing a column also checks the sorting.
        std::vector<std::string> texts;
        for (const Node* child : Player().Find(list)->Children())
            texts.push_back(child->Find<Label>(label)->Text());
        return texts;
    }

    std::vector<std::string> Tasks() { return Column("trans_showPanel/trans_grid", "txt_name"); }
    // Looks the row up at each call. Collecting shifts the rows, so an index holds only until the
    // next collection.
    Node& Row(int index) { return Player().Find("trans_showPanel/trans_grid")->Child(index); }
    void CollectRow(int index) { Player().Tap(*Row(index).Find("btn_getReward")); }

    static void Report(TaskType type, const ProgressValue& value = {}) {
        AchievementManager::Instance().ChangeProcess(type, value);
    }
};

TEST_F(RewardsTest, ANewcomerFollowsTheRedDotThroughAChain) {
    StartNewGame();
    // Nothing is finished yet, so the dot seen after the first book must come from the steps taken
    // in between.
    EXPECT_FALSE(IsShown("obj_newComerTaskRedPoint"));
    DraftBook();
    UploadBook("第一本书");
    ChooseStrategy("热血", "日常");
    TapText("开始写作");
    EXPECT_TRUE(IsShown("btn_newComerTask/obj_newComerTaskRedPoint"));

    Open("btn_newComerTask");
    EXPECT_FALSE(Main::TimeFlow);
    EXPECT_TRUE(IsShown("btn_newComer/obj_newComerTaskRedPoint"));
    EXPECT_FALSE(IsShown("obj_commonTaskRedPoint"));
    EXPECT_TRUE(Row(0).Find("obj_redPoint")->IsActive());
    Frames(200);
    CheckScreen("tasks-newcomer");

    const std::int64_t money = Main::Money();
    const int inspiration = Role::Light;
    // Row 0 is collected three times because each finished task is replaced in its place by the
    // next of the chain. The fourth step is not done, so its button and the dot are gone.
    for (const char* step : {"万事开头难", "是时候见人了", "落笔无悔"}) {
        EXPECT_EQ(Tasks().at(0), step);
        CollectRow(0);
    }
    EXPECT_EQ(Tasks().at(0), "未完待续");
    EXPECT_GT(Main::Money(), money);
    EXPECT_GT(Role::Light, inspiration);
    EXPECT_FALSE(IsShown("btn_getReward"));
    EXPECT_FALSE(IsShown("obj_newComerTaskRedPoint"));

    Tap("btn_common");
    CheckScreen("tasks-common");
    Tap("btn_achieve");
    CheckScreen("tasks-achievements");
    Tap("btn_close");
    EXPECT_TRUE(Main::TimeFlow);
}

TEST_F(RewardsTest, EachTaskThatAsksForATapIsDoneByThatTapAndCanBeCollectedAtOnce) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"光阴似箭", {"btn_timeSpeed"}},
        {"早起的鸟儿", {"btn_hardWork"}},
        {"墙上有什么", {"btn_post", "btn_gotoUrl"}},
        {"找到组织", {"btn_gameMenu", "AddQQ", "CloseCard", "MenuePanel/btn_emptyClose"}},
        {"先看说明书",
         {"btn_gameMenu", "More", "btn_help", "btn_closeHelp", "btn_closeSubMenu", "MenuePanel/btn_emptyClose"}},
        {"看看同行",
         {"btn_gameMenu", "More", "btn_roleRange", "btn_closeProfile", "btn_closeSubMenu",
          "MenuePanel/btn_emptyClose"}},
    };
    for (const auto& [task, taps] : cases) {
        SCOPED_TRACE(task);
        // A new game for each case keeps the tasks apart: the one finished by these taps must then
        // lead the list, and collecting it must clear the dot.
        StartNewGame();
        for (const char* button : taps) {
            Open(button);
            ReadNotices();
        }
        Open("btn_newComerTask");
        EXPECT_EQ(Tasks().at(0), task);
        CollectRow(0);
        EXPECT_FALSE(IsShown("obj_newComerTaskRedPoint"));
    }
}

TEST_F(RewardsTest, RowsAreListedSortedAndPatchedInPlace) {
    constexpr TaskType done = TaskType::StartBookTimes;
    // A single report finishes all tasks of the type done. Tasks 2 and 4 are listed ahead of the
    // unfinished 1 despite its lower id; 3 and 5 wait for the task before them, and 6 and 7 stay
    // off the newcomer page. Later, 3 takes the place of 2, but collecting 4 just removes a row,
    // because its successor 5 belongs to the common page.
    ReplaceAsset(taskTableFile, TaskTable({{.id = 1, .type = TaskType::HigestScore, .param = "9", .targetNum = "9"},
                                           {.id = 2, .type = done, .next = 3},
                                           {.id = 3, .type = done, .after = 2},
                                           {.id = 4, .type = done, .next = 5},
                                           {.id = 5, .type = done, .group = TaskBigType::Common, .after = 4},
                                           {.id = 6, .type = done, .shown = "1 "},
                                           {.id = 7, .type = done, .group = TaskBigType::Title}}));
    StartNewGame();
    Report(done);
    Open("btn_newComerTask");
    EXPECT_THAT(Tasks(), ElementsAre("任务2", "任务4", "任务1"));

    // The score is the part behind the bar, so "18K|7.3" shows as 7.3 of 9. That is short of the
    // target, and task 1 stays last.
    Report(TaskType::HigestScore, "18K|7.3");
    EXPECT_EQ(Row(2).Find<Label>("txt_process")->Text(), "7.3/9");
    CollectRow(0);
    EXPECT_THAT(Tasks(), ElementsAre("任务3", "任务4", "任务1"));
    CollectRow(1);
    EXPECT_THAT(Tasks(), ElementsAre("任务3", "任务1"));
    CollectRow(0);
    EXPECT_THAT(Tasks(), ElementsAre("任务1"));

    Tap("btn_common");
    EXPECT_THAT(Tasks(), ElementsAre("任务5"));
    CollectRow(0);
    EXPECT_TRUE(Sees("这一页的任务都完成了"));
    CheckScreen("tasks-empty");

    // A tap outside the window closes it, and the list has to be the same when it is opened again.
    Player().TapAt({270, 930});
    Open("btn_newComerTask");
    EXPECT_THAT(Tasks(), ElementsAre("任务1"));
}

TEST_F(RewardsTest, TheRowOfAMoneyTaskCanBePressedWhileItIsJudgedInEveryFrame) {
    ReplaceAsset(taskTableFile, TaskTable({{.id = 1, .type = TaskType::HighestMoneyNum, .targetNum = "5000000"}}));
    StartNewGame();
    // Far above the target of 5'000'000, so the row can be collected at once. The progress still
    // shows the full sum and is not capped at the target.
    Main::SetMoney(123'456'000);
    Open("btn_newComerTask");
    EXPECT_EQ(TextOf("txt_process"), "123456000/5000000");

    Player().Tap(Row(0).Find("trans_grid")->Child(0));
    CheckScreen("tasks-tooltip");
    EXPECT_TRUE(Sees(DataTable::FindItemSetting(10001)->des));
    Player().TapAt({270, 700});
    CollectRow(0);
    EXPECT_EQ(Main::Money(), 123'456'100);
}

TEST_F(RewardsTest, EveryShippedTaskFitsItsRow) {
    StartNewGame();
    Open("btn_newComerTask");
    const std::pair<TaskBigType, const char*> tabs[] = {{TaskBigType::NewComer, "btn_newComer"},
                                                        {TaskBigType::Common, "btn_common"},
                                                        {TaskBigType::Achievement, "btn_achieve"}};
    for (const auto& [group, tab] : tabs) {
        Tap(tab);
        for (const TaskSetting& task : DataTable::_taskList) {
            const int id = std::stoi(task.id);
            if (TaskManager::Instance().GetTaskBigTypeById(id) != group)
                continue;
            // A finished task moves to the top, but the page shows it after its tab is pressed
            // again. Collecting at the end of the round clears the top for the next task, so the
            // ASSERT guards against collecting a wrong row for the rest of the loop.
            TaskManager::Instance().AccomplishTask(id);
            Tap(tab);
            ASSERT_EQ(Tasks().at(0), task.name);
            for (const Driver::Seen& seen : Player().Look())
                EXPECT_FALSE(seen.overflows) << seen.text;
            // A $ in the award string separates two rewards, the fullest kind of row.
            if (task.award.find('$') != std::string::npos)
                CheckScreen(std::string("tasks-two-rewards-") + tab);
            CollectRow(0);
        }
    }
}

TEST_F(RewardsTest, ASecondAuthorStartsWithoutTheFirstOnesRedDots) {
    StartNewGame();
    Tap("btn_timeSpeed");
    // Together with the speed button this lights both dots, and the task window is left open on
    // purpose when the game is quit. None of it may reach the next author.
    Report(TaskType::FansNum, 1e6);
    EXPECT_TRUE(IsShown("obj_newComerTaskRedPoint"));
    EXPECT_TRUE(IsShown("obj_titleRedPointUI"));
    Open("btn_newComerTask");

    ArchiveMgr::Instance->QuitAndSave();
    Frames(20);
    Open("trans_startGame");
    Tap("Penname/InputField");
    Player().Type("后来人");
    Tap("btn_create");
    ReadNotices();
    EXPECT_TRUE(Main::TimeFlow);
    EXPECT_FALSE(IsShown("obj_titleRedPointUI"));
    Open("btn_newComerTask");
    EXPECT_FALSE(IsShown("obj_newComerTaskRedPoint"));
    EXPECT_FALSE(IsShown("obj_redPoint"));
}

TEST_F(RewardsTest, TheTitleLadderOpensOnTheRungReachedAndPaysItsRewardOnce) {
    ReplaceAsset(taskTableFile,
                 TaskTable({{.id = 1, .type = TaskType::FansNum, .param = "1000", .group = TaskBigType::Title},
                            {.id = 2, .type = TaskType::FansNum, .param = "3000", .group = TaskBigType::Title}}));
    ReplaceAsset("res/DataTable/roleTitleSetting.json", R"([
        {"id": "1", "title": "文坛新人", "fans": "0", "taskId": "0", "redBagId": "10003", "redBagWeight": "100"},
        {"id": "2", "title": "初露头角", "fans": "1000", "taskId": "1", "redBagId": "10003|10004|10005",
         "redBagWeight": "60|40|0"},
        {"id": "3", "title": "一代文豪", "fans": "3000", "taskId": "2", "redBagId": "10003|10004|10005",
         "redBagWeight": "0|0|100"}])");
    StartNewGame();
    // 1500 lies between the rungs at 1000 and 3000, so the panel opens on the second. Its task is
    // finished but not collected, hence both dots. The weights 60|40|0 are read as percentages in
    // the order of the bag ids.
    Role::Fans = 1500;
    const std::int64_t money = Main::Money();
    Open("btn_headIcon");
    EXPECT_EQ(TextOf("txt_label"), "初露头角");
    EXPECT_EQ(TextOf("txt_nextDes"), "下一级：一代文豪");
    EXPECT_EQ(TextOf("txt_redbag1Rate"), "60%小红包");
    EXPECT_EQ(TextOf("txt_taskStatus"), "可领奖");
    EXPECT_TRUE(IsShown("obj_redPoint") && IsShown("obj_titleRedPointUI"));
    CheckScreen("title-waiting");

    Tap("btn_getTaskAward");
    // The second press must pay nothing: the money rises by 100 in all.
    Tap("btn_getTaskAward");
    EXPECT_EQ(Main::Money(), money + 100);
    EXPECT_EQ(TextOf("txt_taskStatus"), "已领取");
    EXPECT_FALSE(IsShown("obj_redPoint") || IsShown("obj_titleRedPointUI"));

    Tap("btn_right");
    EXPECT_FALSE(IsShown("btn_right"));
    EXPECT_EQ(TextOf("txt_nextDes"), "该等级为最高等级");
    EXPECT_EQ(TextOf("txt_taskStatus"), "未达成");
    // The bar measures the fans against the rung on show: 1500 / 3000 = 0.5, a value that a float
    // holds exactly.
    EXPECT_EQ(Player().Find("img_bar")->Get<Image>()->Fill(), 0.5F);
    CheckScreen("title-last");

    // Two steps lead from the third rung back to the first, which has no task and so shows no
    // award.
    Tap("btn_left");
    Tap("btn_left");
    EXPECT_FALSE(IsShown("btn_left") || IsShown("trans_award"));
    Tap("btn_close");
    EXPECT_FALSE(IsShown("TitlePanel"));
}

TEST_F(RewardsTest, ANewAuthorStandsOnTheFirstRung) {
    StartNewGame();
    Open("btn_headIcon");
    EXPECT_EQ(TextOf("txt_label"), TextOf("txt_mingQi"));
    // The first rung asks for 0 fans, and its bar must be full rather than the result of a
    // division by zero.
    EXPECT_EQ(Player().Find("img_bar")->Get<Image>()->Fill(), 1);
    CheckScreen("title-first");
}

TEST_F(RewardsTest, TheOpenBagFollowsTheInventory) {
    ReplaceAsset("res/DataTable/itemSetting.json", R"([{"id": "10001", "uiName": "money", "overLay": "1"},
        {"id": "10002", "uiName": "adTicket", "overLay": "1", "maxOverLay": "999"},
        {"id": "10003", "uiName": "redBagSmall", "overLay": "0"}])");
    StartNewGame();
    ItemManager& items = ItemManager::Instance();
    const auto counts = [this] { return Column("List/trans_grid", "txt_count"); };
    OpenPanel<KnapsackPanel>();
    EXPECT_FALSE(Main::TimeFlow);
    EXPECT_TRUE(Sees("背包还是空的"));
    CheckScreen("bag-empty");

    // A stack of tickets holds 999. 993 + 5 = 998 stays in one cell, and 5 more make 1003, shown
    // as 999 and 4. Losing 6 leaves 997, which fits one cell again.
    items.GetItem(10002, 993);
    items.GetItem(10002, 5);
    EXPECT_THAT(counts(), ElementsAre("998"));
    items.GetItem(10002, 5);
    EXPECT_THAT(counts(), ElementsAre("999", "4"));
    // The stack that is left holds more than was lost, and yet a cell has to go.
    items.LoseItem(10002, 6);
    EXPECT_THAT(counts(), ElementsAre("997"));

    Tap("btn_close");
    EXPECT_TRUE(Main::TimeFlow);
    items.GetItem(10001, 1'234'567);
    // Large sums are cut, not rounded: 1'234'567 reads 123.4万. The red bags do not stack, so 15 of
    // them add 15 cells of 1.
    std::vector<std::string> expected{"997", "123.4万"};
    for (int i = 0; i < 15; ++i) {
        items.GetItem(10003, 1);
        expected.emplace_back("1");
    }
    OpenPanel<KnapsackPanel>();
    EXPECT_EQ(counts(), expected);
    CheckScreen("bag-full");
}

TEST_F(RewardsTest, TicketsAreFoundInTheBagBehindTheMenu) {
    StartNewGame();
    // Two free tickets end up in one cell with a count of 2.
    Tap("btn_freeAD");
    Tap("btn_freeAD");
    Open("btn_gameMenu");
    ReadNotices();
    Open("More");
    Open("btn_bag");
    EXPECT_THAT(Column("List/trans_grid", "txt_count"), ElementsAre("2"));
    Tap("ItemView(Clone)");
    CheckScreen("bag-tooltip");
    EXPECT_TRUE(Sees("免广告券"));
}

TEST_F(RewardsTest, TheRewardPopUpListsEveryItemAndHoldsTimeMeanwhile) {
    StartNewGame();
    std::vector<AwardData> awards;
    // 17 comes twice because equal rewards must keep separate cells, and 2000 must be written out
    // in full.
    for (const int amount : {5, 2000, 17, 17, 180})
        awards.push_back({AwardType::Item, 10001, amount});
    OpenPanel<GetAwardPanel>({AwardType::Item, awards});
    EXPECT_FALSE(Main::TimeFlow);
    EXPECT_THAT(Column("trs_grid", "txt_count"), ElementsAre("5", "2000", "17", "17", "180"));
    CheckScreen("rewards");
    TapText("收下");

    // The same items announced under the type Property are not listed. The window opens all the
    // same, and a tap outside closes it and lets time run again.
    OpenPanel<GetAwardPanel>({AwardType::Property, awards});
    EXPECT_THAT(Column("trs_grid", "txt_count"), IsEmpty());
    CheckScreen("rewards-empty");
    Player().TapAt({270, 930});
    EXPECT_TRUE(Main::TimeFlow);
}

TEST_F(RewardsTest, ACostShowsItsIconAndAMinus) {
    StartNewGame();
    const auto cost = UIUtil::CreateSingleCosume(*FindInScene("Canvas"), {AwardType::Item, 10001, 30});
    EXPECT_EQ(cost->img_icon->PicturePath(), "ICON/item/money");
    // The amount is passed as a positive 30; the minus is added for display.
    EXPECT_EQ(cost->txt_count->Text(), "-30");
}

} // namespace
} // namespace ink
