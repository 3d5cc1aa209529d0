/*
 * Moves tasks from UnAccomplished to Accomplished and keeps the red dots that follow from it. A
 * report of progress enters by type, TableIdsOfType narrows the record's tasks to those of that
 * type, and JudgeSingleTask tests each one through AchievementManager. The states live in
 * RoleDataModel and the rules in DataTable; what is stored here is a cache of id lists.
 * InitTaskRedPoint builds the tree of dots from the record, and later changes go through
 * RedPointStatusChange.
 */
#include "progress/tasks/TaskManager.h"

#include <algorithm>

#include "RoleInfo.pb.h"
#include "framework/common/CommonUtil.h"
#include "framework/events/EventCenter.h"
#include "framework/events/TheMessage.h"
#include "framework/reddots/RedPointManager.h"
#include "framework/tables/DataTable.h"
#include "platform/device/Log.h"
#include "progress/counters/AchievementManager.h"
#include "save/record/RoleDataModel.h"

namespace ink {
namespace {

/// The `targetNum` of a task that is either done or not.
constexpr int yesOrNo = -1;

/// The red dot of one task, and the dot of the tab or button that gathers those of its group.
struct GroupDots {
    RedPointType task = RedPointType::None;
    RedPointType gathering = RedPointType::None;
};

// Groups without dots get None for both, which InitTaskRedPoint uses to skip them, along with ids
// that have no table row.
GroupDots DotsOf(TaskBigType group) {
    switch (group) {
    case TaskBigType::NewComer:
        return {RedPointType::NewCommerTaskSingle, RedPointType::NewCommerTaskBtn};
    case TaskBigType::Common:
        return {RedPointType::CommonTaskSingle, RedPointType::CommonTaskBtn};
    case TaskBigType::Achievement:
        return {RedPointType::AchiveTaskSingle, RedPointType::AchieveTaskBtn};
    case TaskBigType::Title:
        return {RedPointType::TitleTaskSingle, RedPointType::TitleTaskBtn};
    default:
        return {};
    }
}

TaskType TypeOf(const TaskSetting& row) { return static_cast<TaskType>(CommonUtil::ToInt32(row.type)); }

} // namespace

void TaskManager::HandleTaskByTaskType(TaskType taskType) {
    const RoleDataModel& model = RoleDataModel::Instance();
    if (!model.RoleInfo)
        return;
    // The reference stays valid while judging calls out to other code, since an unordered_map
    // keeps its values in place when it grows.
    const std::vector<int>& wanted = TableIdsOfType(taskType);
    if (wanted.empty())
        return;
    // The range test spares some searches: with wanted ids 3, 7 and 12, an id of 20 falls at the
    // comparison, 5 at the search, and 7 is judged.
    for (const int id : model.GetAllTaskIdList())
        if (id >= wanted.front() && id <= wanted.back() && std::ranges::binary_search(wanted, id))
            JudgeSingleTask(id);
}

bool TaskManager::JudgeSingleTask(int taskId) {
    TaskControlPanelMessage message(TheMessageType::AccomplishTask);
    message.taskId = taskId;
    message.statusType = RoleDataModel::Instance().FindTaskStatusById(taskId);

    // The status is tested first, so a task that is already GotAward is not set back to
    // Accomplished, where it could be collected again.
    const bool completed = message.statusType == TaskStatusType::UnAccomplished && JudgeTaskAccomplishById(taskId);
    if (completed) {
        AccomplishTask(taskId);
        message.statusType = TaskStatusType::Accomplished;
        // The row is certain to exist here, as JudgeTaskAccomplishById is false without one.
        Log::Info("完成任务id{}任务描述{}", taskId, DataTable::FindTaskSetting(taskId)->des.c_str());
    }
    // Sent after the change of state, so listeners that read the record find the new one.
    EventCenter::Call(EventDef::TaskControlPanel, message);
    EventCenter::Call(EventDef::MainPanel, MainPanelMessage(TheMessageType::AccomplishTask));
    return completed;
}

bool TaskManager::JudgeTaskAccomplishById(int taskId) const {
    const TaskSetting* row = DataTable::FindTaskSetting(taskId);
    return row != nullptr && AchievementManager::Instance().IsReached(TypeOf(*row), *row);
}

void TaskManager::AccomplishTask(int taskId) {
    RoleDataModel::Instance().ChangeTaskStatus(taskId, TaskStatusType::Accomplished);
    RedPointStatusChange(GetTaskBigTypeById(taskId), taskId, true);
}

std::vector<TaskType> TaskManager::GetTaskTypeListById(std::span<const int> idList) const {
    std::vector<TaskType> types;
    for (const int id : idList)
        if (const TaskSetting* row = DataTable::FindTaskSetting(id))
            types.push_back(TypeOf(*row));
    return types;
}

TaskBigType TaskManager::GetTaskBigTypeById(int id) const {
    const TaskSetting* row = DataTable::FindTaskSetting(id);
    return row != nullptr ? static_cast<TaskBigType>(CommonUtil::ToInt32(row->bigType)) : TaskBigType::None;
}

ProcessData TaskManager::GetTaskProcess(const TaskSetting& setting) const {
    const AchievementManager& counters = AchievementManager::Instance();
    const float target = CommonUtil::ToFloat(setting.targetNum);
    // A yes-or-no task has no count to show, so its progress is 0 of 1 or 1 of 1.
    if (target == yesOrNo)
        return {counters.IsReached(TypeOf(setting), setting) ? 1.0F : 0.0F, 1};
    return {counters.GetTaskProcess(TypeOf(setting), setting), target};
}

std::vector<AwardData> TaskManager::GetTaskAwardData(const TaskSetting& taskSetting) const {
    std::vector<AwardData> awards = CommonUtil::SplitAwards(taskSetting.award);
    // SplitAwards is given just the award text, so the task's id is filled in afterwards.
    for (AwardData& award : awards)
        award.taskId = CommonUtil::ToInt32(taskSetting.id);
    return awards;
}

RedPointType TaskManager::RedPointOf(TaskBigType taskBigType) { return DotsOf(taskBigType).task; }

void TaskManager::RedPointStatusChange(TaskBigType taskBigType, int id, bool show) {
    RedPointManager::Instance().ChangeRedPointStatus(RedPointOf(taskBigType), id, show);
}

void TaskManager::InitTaskRedPoint(const RoleData::RoleInfo& roleInfo) {
    RedPointManager& dots = RedPointManager::Instance();
    dots.Clear();

    const RoleData::TaskData& tasks = roleInfo.alltaskdata();
    for (int i = 0; i < std::min(tasks.taskidlist_size(), tasks.taskstatuslist_size()); ++i) {
        const int id = tasks.taskidlist(i);
        const TaskBigType group = GetTaskBigTypeById(id);
        const GroupDots kinds = DotsOf(group);
        if (kinds.task == RedPointType::None)
            continue;
        // The reference is used again after further lookups, so GetRedPointFromDic must not move
        // dots it has handed out.
        RedPoint& gathering = dots.GetRedPointFromDic(kinds.gathering, 0);
        RedPointManager::BindRedPoint(gathering, dots.GetRedPointFromDic(kinds.task, id));
        // Titles have a window of their own, behind the author's head.
        if (group != TaskBigType::Title)
            RedPointManager::BindRedPoint(dots.GetRedPointFromDic(RedPointType::AllTaskBtn, 0), gathering);
        // Lit for a waiting reward alone: UnAccomplished and GotAward both give false.
        RedPointStatusChange(group, id, tasks.taskstatuslist(i) == static_cast<int>(TaskStatusType::Accomplished));
    }
}

const std::vector<int>& TaskManager::TableIdsOfType(TaskType taskType) {
    const auto [entry, isNew] = tableIds_.try_emplace(taskType);
    std::vector<int>& ids = entry->second;
    // Built at the first request for a type, an empty list included, so the table has to be loaded
    // by then; a later change of the table is not noticed.
    if (isNew) {
        for (const auto& [id, row] : DataTable::task)
            if (TypeOf(*row) == taskType)
                ids.push_back(id);
        // The binary search and the front and back test in HandleTaskByTaskType depend on this
        // order.
        std::ranges::sort(ids);
    }
    return ids;
}

} // namespace ink
