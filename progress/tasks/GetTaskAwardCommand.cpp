/*
 * Turns an accomplished task into paid rewards and a new state in the record. OnHandle unpacks the
 * task's row and Execute works in a fixed order: check the state, pay the awards, mark the task
 * GotAward, put its red dot out, then judge the follower and send messages to the windows. The
 * record has to change before those messages go out, because a window reads it when it redraws.
 */
#include "progress/tasks/GetTaskAwardCommand.h"

#include "day/author/RoleManager.h"
#include "framework/common/Arguments.h"
#include "framework/common/CommonUtil.h"
#include "framework/events/TheMessage.h"
#include "framework/tables/Rows.h"
#include "platform/device/Log.h"
#include "progress/tasks/TaskManager.h"
#include "save/items/ItemManager.h"
#include "save/record/RoleDataModel.h"

namespace ink {
namespace {

/// Judges the task that follows, and tells the task window what becomes of the collected task's row.
void OfferNextTask(int taskId, const std::string& nextTaskId) {
    TaskControlPanelMessage message(TheMessageType::DestroyTaskShow);
    message.taskId = taskId;
    if (nextTaskId != "0") {
        // A follower exists, so the row is to be refilled instead of removed; "0" stands for no
        // follower.
        message.type = TheMessageType::ShowNextTask;
        message.nextTaskId = CommonUtil::ToInt32(nextTaskId);
        // Judged before its status is read: a follower whose goal is already met turns
        // Accomplished here, and the message then carries that state.
        TaskManager::Instance().HandleTaskById(message.nextTaskId);
        message.statusType = RoleDataModel::Instance().FindTaskStatusById(message.nextTaskId);
    }
    EventCenter::Call(EventDef::TaskControlPanel, message);
}

} // namespace

void GetTaskAwardCommand::OnHandle(const std::any& args) {
    if (const auto* setting = Argument<const TaskSetting*>(args, "GetTaskAwardCommand");
        setting != nullptr && *setting != nullptr)
        Execute(**setting);
}

void GetTaskAwardCommand::Execute(const TaskSetting& setting) {
    TaskManager& tasks = TaskManager::Instance();
    const int taskId = CommonUtil::ToInt32(setting.id);
    // Stops a second payment: after the first collection the status is GotAward, so another press
    // ends here.
    if (RoleDataModel::Instance().FindTaskStatusById(taskId) != TaskStatusType::Accomplished) {
        Log::Info("当前不能领奖");
        return;
    }
    const std::vector<AwardData> awards = tasks.GetTaskAwardData(setting);
    // A task without awards stays Accomplished, since this return comes before the change of
    // state.
    if (awards.empty()) {
        Log::Error("没有奖励要领取，却点了领取");
        return;
    }

    for (const AwardData& award : awards) {
        if (award.awardType == AwardType::Item)
            GetItemAward(award.awardId, award.awardCount);
        else if (award.awardType == AwardType::Property)
            GetPropertyAward(award.awardId, award.awardCount);
    }
    RoleDataModel::Instance().ChangeTaskStatus(taskId, TaskStatusType::GotAward);
    tasks.RedPointStatusChange(tasks.GetTaskBigTypeById(taskId), taskId, false);

    OfferNextTask(taskId, setting.nextTaskId);
    EventCenter::Call(EventDef::MainPanel, MainPanelMessage(TheMessageType::ShowNextTask));
    EventCenter::Call(EventDef::TitlePanel, TitlePanelMessage(TheMessageType::AccomplishTask));
}

void GetTaskAwardCommand::GetItemAward(int id, int count) {
    // Item counts have no sign, so a negative one would be an enormous gift.
    if (count >= 0)
        ItemManager::Instance().GetItem(id, static_cast<std::uint64_t>(count));
    else
        Log::Error("a task's reward is {} of item {}", count, id);
}

void GetTaskAwardCommand::GetPropertyAward(int id, int count) {
    // Unlike an item count, a negative count goes through with its sign.
    RoleManager::Instance().GetProperty(id, static_cast<float>(count));
}

} // namespace ink
