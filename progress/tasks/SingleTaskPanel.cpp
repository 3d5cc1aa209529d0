/*
 * Fills one reusable row with a task's texts, progress, awards and red dot. Init takes in the data
 * through Bind, and OnOpenIng draws it through InitShow; Rebind repeats both steps when the task,
 * its status or its progress differs from what is shown. Bind clears the old award cells before
 * InitShow adds new ones, so the two have to run in that order. A press on the button sends the
 * bound table row with GetTaskReward.
 */
#include "progress/tasks/SingleTaskPanel.h"

#include <cmath>

#include "framework/common/LanguageUtil.h"
#include "framework/events/EventCenter.h"
#include "framework/reddots/RedPointManager.h"
#include "framework/tables/DataTable.h"
#include "platform/base/Numbers.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ink {
namespace {

/// Whole numbers keep all their digits, where the everyday form of a float would turn to an exponent.
std::string ProgressText(float value) {
    // 1500000.0 becomes "1500000", while 2.5 goes to FormatNumber.
    return value == std::trunc(value) ? std::to_string(TruncateToInt64(value)) : FormatNumber(value);
}

} // namespace

void SingleTaskPanel::Describe(TypeBuilder<SingleTaskPanel>& type) {
    type.Link("btn_getReward", &SingleTaskPanel::btn_getReward)
        .Link("trans_noAccomplish", &SingleTaskPanel::trans_noAccomplish)
        .Link("txt_name", &SingleTaskPanel::txt_name)
        .Link("txt_detail", &SingleTaskPanel::txt_detail)
        .Link("img_processBar", &SingleTaskPanel::img_processBar)
        .Link("txt_process", &SingleTaskPanel::txt_process)
        .Link("trans_grid", &SingleTaskPanel::trans_grid)
        .Link("obj_redPoint", &SingleTaskPanel::obj_redPoint);
}

void SingleTaskPanel::Init(const PanelArgs& args) {
    Bind(ArgumentAt<int>(args, 0), ArgumentAt<TaskStatusType>(args, 1));
}

void SingleTaskPanel::OnOpenIng() {
    SetPanelStyle(PanelStyle::Common);
    // The listener reads taskSetting at the press, so after a Rebind it collects the new task
    // without being added again.
    addBtnListener(
        btn_getReward, [this] { OnGetAwardClick(); }, true);
    InitShow();
}

void SingleTaskPanel::Clear() {
    UIUtil::ClearChildren(*trans_grid, ObjectPoolSingle::SingleAward, true);
    obj_redPoint->SetActive(false);
}

void SingleTaskPanel::Rebind(int taskId, TaskStatusType status) {
    if (taskId == taskId_ && status == accomplishStatus && Progress() == shownProgress_)
        return;
    Bind(taskId, status);
    InitShow();
}

void SingleTaskPanel::OnGetAwardClick() { EventCenter::Call(EventDef::GetTaskReward, taskSetting); }

void SingleTaskPanel::Bind(int taskId, TaskStatusType status) {
    Clear();
    taskId_ = taskId;
    taskSetting = DataTable::FindTaskSetting(taskId);
    accomplishStatus = status;
    awardDataList.clear();
    // The id and the status are kept even without a table row, so the window can still find this
    // row by TaskId().
    if (taskSetting == nullptr) {
        Log::Error("传入了不存在的id，task表，id为{}", taskId);
        Log::Error("不存在该任务配置表");
        return;
    }
    awardDataList = TaskManager::Instance().GetTaskAwardData(*taskSetting);
    if (awardDataList.empty())
        Log::Info("该任务没有奖励{}", taskId);
}

void SingleTaskPanel::InitShow() {
    const bool waiting = accomplishStatus == TaskStatusType::Accomplished;
    // With any other status the button and the not-accomplished mark stay as they were.
    if (waiting || accomplishStatus == TaskStatusType::UnAccomplished) {
        btn_getReward->GetNode().SetActive(waiting);
        trans_noAccomplish->SetActive(!waiting);
    }
    LanguageUtil::SetText(*txt_name, taskSetting != nullptr ? taskSetting->name : Cell());
    LanguageUtil::SetText(*txt_detail, taskSetting != nullptr ? taskSetting->des : Cell());

    // Kept for Rebind, which compares it with the fresh progress: 3 of 10 against 3 of 10 changes
    // nothing, 4 of 10 redraws the row.
    shownProgress_ = Progress();
    img_processBar->SetFill(shownProgress_.Fill());
    LanguageUtil::SetText(*txt_process, ProgressText(shownProgress_.cur) + "/" + ProgressText(shownProgress_.target));

    for (const AwardData& award : awardDataList)
        UIUtil::CreateSingleAward(*trans_grid, award, true);

    const RedPointType dot = TaskManager::RedPointOf(TaskManager::Instance().GetTaskBigTypeById(taskId_));
    RedPointManager::Instance().SetRedPointUI(*obj_redPoint, dot, taskId_);
}

ProcessData SingleTaskPanel::Progress() const {
    // A missing row gives 0 of 1 and not 0 of 0, because Fill() takes a target of 0 as reached and
    // would draw a full bar.
    return taskSetting != nullptr ? TaskManager::Instance().GetTaskProcess(*taskSetting) : ProcessData{0, 1};
}

} // namespace ink
