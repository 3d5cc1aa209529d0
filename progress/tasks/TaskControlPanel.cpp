/*
 * Keeps the task window's rows in step with the record. Opening it picks the newcomer tab, and a
 * choice of tab drops the old rows and opens a SingleTaskPanel for each task that TasksOfTab
 * lists. While the window is active, OnHandle takes messages about single tasks and changes just
 * the row concerned: Rebind refreshes it or hands it to the next task, and RemoveRow closes it.
 * singleTaskPanelList mirrors the rows under trans_grid, so the two have to be changed together.
 */
#include "progress/tasks/TaskControlPanel.h"

#include <algorithm>

#include "framework/common/CommonUtil.h"
#include "framework/events/GameContext.h"
#include "framework/events/TheMessage.h"
#include "framework/panels/OpenUIManager.h"
#include "framework/panels/PanelMgr.h"
#include "framework/reddots/RedPointManager.h"
#include "framework/sound/AuditionManage.h"
#include "framework/tables/DataTable.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "progress/tasks/SingleTaskPanel.h"
#include "save/record/RoleDataModel.h"

namespace ink {
namespace {

struct ListedTask {
    int id = 0;
    TaskStatusType status = TaskStatusType::None;
};

/// A task is listed from the moment the one before it is collected until it is collected itself.
bool JudgeIfShowSingleTask(TaskStatusType status, int id, TaskBigType tab) {
    const TaskSetting* row = DataTable::FindTaskSetting(id);
    if (row == nullptr || row->ShowInTaskPanel != "1" || status == TaskStatusType::GotAward ||
        CommonUtil::ToInt32(row->bigType) != static_cast<int>(tab))
        return false;
    // "0" means that no task comes before it, so it is listed from the start.
    return row->forTaskId == "0" || RoleDataModel::Instance().FindTaskStatusById(CommonUtil::ToInt32(row->forTaskId)) ==
                                        TaskStatusType::GotAward;
}

/// In saved order, but those whose reward is waiting come first.
std::vector<ListedTask> TasksOfTab(TaskBigType tab) {
    const std::span<const int> ids = RoleDataModel::Instance().GetAllTaskIdList();
    const std::span<const int> statuses = RoleDataModel::Instance().GetTaskStatusList();
    std::vector<ListedTask> tasks;
    // The two lists run in parallel, status i belonging to id i; the shorter length bounds the
    // loop, so an id without a status is left out.
    for (std::size_t i = 0; i < std::min(ids.size(), statuses.size()); ++i)
        if (const auto status = static_cast<TaskStatusType>(statuses[i]); JudgeIfShowSingleTask(status, ids[i], tab))
            tasks.push_back({ids[i], status});
    // Stable, so saved order survives within both halves: 1 open, 2 waiting, 3 open, 4 waiting
    // becomes 2, 4, 1, 3.
    std::stable_partition(tasks.begin(), tasks.end(),
                          [](const ListedTask& task) { return task.status == TaskStatusType::Accomplished; });
    return tasks;
}

} // namespace

void TaskControlPanel::Describe(TypeBuilder<TaskControlPanel>& type) {
    type.Inherit<PanelBase>()
        .Link("btn_newComer", &TaskControlPanel::btn_newComer)
        .Link("btn_common", &TaskControlPanel::btn_common)
        .Link("btn_achieve", &TaskControlPanel::btn_achieve)
        .Link("btn_close", &TaskControlPanel::btn_close)
        .Link("btn_emptyClose", &TaskControlPanel::btn_emptyClose)
        .Link("trans_showPanel", &TaskControlPanel::trans_showPanel)
        .Link("trans_grid", &TaskControlPanel::trans_grid)
        .Link("obj_empty", &TaskControlPanel::obj_empty)
        .Link("obj_newComerTaskRedPoint", &TaskControlPanel::obj_newComerTaskRedPoint)
        .Link("obj_commonTaskRedPoint", &TaskControlPanel::obj_commonTaskRedPoint)
        .Link("obj_achieveTaskRedPoint", &TaskControlPanel::obj_achieveTaskRedPoint);
}

void TaskControlPanel::Init(const PanelArgs& /*args*/) { GameContext::RigsterEvent(EventDef::TaskControlPanel, *this); }

void TaskControlPanel::OnOpenIng() {
    SetPanelStyle(PanelStyle::Scale);
    // The tab is copied into the listener, because the array from Tabs() is gone once the loop
    // ends.
    for (const auto& [button, tab] : Tabs())
        addBtnListener(
            button, [this, chosen = tab] { OnTaskBtnClick(chosen); }, false);
    for (const Handle<Button>& button : {btn_close, btn_emptyClose})
        addBtnListener(
            button, [this] { Closed(); }, true);
    ShowTabRedPoints();
    PanelMgr::Instance->AddBlockTimeFlowCount();
    PanelBase::OnOpenIng();
    // Takes the same path as a press on the tab, so old rows are cleared first and the click is
    // heard.
    OnTaskBtnClick(TaskBigType::NewComer);
}

void TaskControlPanel::OnCloseIng() {
    RemoveAllRows();
    PanelMgr::Instance->DecreaseBlockTimeFlowCount();
}

void TaskControlPanel::OnHandle(const std::any& args) {
    // Messages for a window that is not active are dropped; the next opening rebuilds the rows
    // from the record.
    const auto* message = IsActive() ? Received<TaskControlPanelMessage>(args) : nullptr;
    if (message == nullptr)
        return;
    switch (message->type) {
    case TheMessageType::AccomplishTask:
        // JudgeSingleTask sends this for each task it looks at, completed or not, so that the row
        // can follow the progress. A task of another tab has no row here, yet its tab's dot may
        // have changed.
        if (const Handle<SingleTaskPanel> row = FindRow(message->taskId))
            row->Rebind(message->taskId, message->statusType);
        return ShowTabRedPoints();
    case TheMessageType::ShowNextTask:
        return ShowNextTask(message->taskId, message->nextTaskId, message->statusType);
    case TheMessageType::DestroyTaskShow:
        return RemoveRow(message->taskId);
    case TheMessageType::OpenTaskShowPanel:
        return OnTaskBtnClick(message->bigType);
    default:
        return;
    }
}

void TaskControlPanel::OnTaskBtnClick(TaskBigType tab) {
    AuditionManage::PlayClick();
    RemoveAllRows();
    OpenShowPanel(tab);
}

std::array<TaskControlPanel::Tab, 3> TaskControlPanel::Tabs() const {
    return {{{btn_newComer, TaskBigType::NewComer},
             {btn_common, TaskBigType::Common},
             {btn_achieve, TaskBigType::Achievement}}};
}

void TaskControlPanel::OpenShowPanel(TaskBigType tab) {
    // A group without a tab, such as Title, leaves the highlight where it was.
    if (const auto tabs = Tabs(); std::ranges::find(tabs, tab, &Tab::group) != tabs.end())
        for (const auto& [button, group] : tabs)
            UIUtil::ShowTab(*button, group == tab);

    // Appends, so RemoveAllRows has to run first. The braces hold id and status in the order in
    // which SingleTaskPanel::Init reads them.
    for (const auto& [id, status] : TasksOfTab(tab))
        singleTaskPanelList.push_back(PanelMgr::Instance->OpenPanel<SingleTaskPanel>(trans_grid, {id, status}));
    obj_empty->SetActive(singleTaskPanelList.empty());
    trans_showPanel->ScrollToTop();
}

void TaskControlPanel::RemoveAllRows() {
    // The handles go first, so that FindRow cannot meet a row that has been cleared away.
    singleTaskPanelList.clear();
    OpenUIManager::ClearAllChildObj(*trans_grid, ObjectPoolSingle::SingleTaskPanel);
}

void TaskControlPanel::RemoveRow(int taskId) {
    // FindRow returns a handle of its own, so it still names the panel after the list entry is
    // erased.
    if (const Handle<SingleTaskPanel> row = FindRow(taskId)) {
        std::erase(singleTaskPanelList, row);
        PanelMgr::Instance->ClosePanel(*row);
    }
    obj_empty->SetActive(singleTaskPanelList.empty());
    ShowTabRedPoints();
}

void TaskControlPanel::ShowNextTask(int taskId, int nextTaskId, TaskStatusType status) {
    const TaskManager& tasks = TaskManager::Instance();
    // A follower from another group has no place in this tab, so the row goes. Within the same
    // group the row is refilled where it stands and is not sorted again.
    if (tasks.GetTaskBigTypeById(taskId) != tasks.GetTaskBigTypeById(nextTaskId))
        RemoveRow(taskId);
    else if (const Handle<SingleTaskPanel> row = FindRow(taskId))
        row->Rebind(nextTaskId, status);
}

void TaskControlPanel::ShowTabRedPoints() {
    RedPointManager& dots = RedPointManager::Instance();
    // The gathering dots are kept under id 0, as TaskManager::InitTaskRedPoint binds them.
    dots.SetRedPointUI(*obj_newComerTaskRedPoint, RedPointType::NewCommerTaskBtn, 0);
    dots.SetRedPointUI(*obj_commonTaskRedPoint, RedPointType::CommonTaskBtn, 0);
    dots.SetRedPointUI(*obj_achieveTaskRedPoint, RedPointType::AchieveTaskBtn, 0);
}

Handle<SingleTaskPanel> TaskControlPanel::FindRow(int taskId) const {
    const auto row = std::ranges::find_if(
        singleTaskPanelList, [taskId](const Handle<SingleTaskPanel>& shown) { return shown->TaskId() == taskId; });
    return row != singleTaskPanelList.end() ? *row : nullptr;
}

} // namespace ink
