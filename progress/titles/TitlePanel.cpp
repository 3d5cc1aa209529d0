/*
 * Lets the player leaf through the ladder of titles and collect the reward of the rung on show.
 * OnOpenIng starts at the rung that matches the present fans; the arrow buttons move curShowIndex,
 * and ShowSpecialLevelTitle sets curTitleSetting and redraws from it. RefreshAwardShow,
 * ShowRedBags and ShowFans read curTitleSetting, so it has to be set before them. A collected
 * reward comes back as an AccomplishTask message, which redraws just the award part.
 */
#include "progress/titles/TitlePanel.h"

#include <array>

#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "framework/common/CommonUtil.h"
#include "framework/common/LanguageUtil.h"
#include "framework/events/GameContext.h"
#include "framework/events/TheMessage.h"
#include "framework/panels/OpenUIManager.h"
#include "framework/panels/PanelMgr.h"
#include "framework/reddots/RedPointManager.h"
#include "framework/tables/DataTable.h"
#include "platform/base/Numbers.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/counters/AchievementManager.h"
#include "progress/tasks/TaskManager.h"
#include "save/record/RoleDataModel.h"

namespace ink {
namespace {

// Cast before the subtraction, so an empty list gives -1 and not a huge unsigned number.
int LastRung() { return static_cast<int>(DataTable::_roleTitleList.size()) - 1; }

// An index outside the list makes at() throw, a negative one included, since the cast turns it
// into an enormous number.
const RoleTitleSetting& Rung(int index) { return DataTable::_roleTitleList.at(static_cast<std::size_t>(index)); }

/// Null for a rung without a task.
const TaskSetting* TaskOf(const RoleTitleSetting& rung) {
    return rung.taskId != "0" ? DataTable::FindTaskSetting(CommonUtil::ToInt32(rung.taskId)) : nullptr;
}

const char* StatusWord(TaskStatusType status) {
    switch (status) {
    case TaskStatusType::GotAward:
        return "已领取";
    case TaskStatusType::Accomplished:
        return "可领奖";
    default:
        return "未达成";
    }
}

} // namespace

void TitlePanel::Describe(TypeBuilder<TitlePanel>& type) {
    type.Inherit<PanelBase>()
        .Link("txt_label", &TitlePanel::txt_label)
        .Link("txt_nextDes", &TitlePanel::txt_nextDes)
        .Link("txt_fans", &TitlePanel::txt_fans)
        .Link("img_bar", &TitlePanel::img_bar)
        .Link("txt_redbag1Rate", &TitlePanel::txt_redbag1Rate)
        .Link("txt_redbag2Rate", &TitlePanel::txt_redbag2Rate)
        .Link("txt_redbag3Rate", &TitlePanel::txt_redbag3Rate)
        .Links("redBagIcons", &TitlePanel::redBagIcons)
        .Link("trans_award", &TitlePanel::trans_award)
        .Link("obj_noAward", &TitlePanel::obj_noAward)
        .Link("img_award", &TitlePanel::img_award)
        .Link("txt_awardCount", &TitlePanel::txt_awardCount)
        .Link("txt_taskStatus", &TitlePanel::txt_taskStatus)
        .Link("btn_getTaskAward", &TitlePanel::btn_getTaskAward)
        .Link("obj_redPoint", &TitlePanel::obj_redPoint)
        .Link("btn_left", &TitlePanel::btn_left)
        .Link("btn_right", &TitlePanel::btn_right)
        .Link("btn_close", &TitlePanel::btn_close)
        .Link("btn_emptyClose", &TitlePanel::btn_emptyClose);
}

void TitlePanel::Init(const PanelArgs& /*args*/) { GameContext::RigsterEvent(EventDef::TitlePanel, *this); }

void TitlePanel::OnOpenIng() {
    // Not every gain of fans is reported, and a title that has been reached should not show as unearned.
    AchievementManager::Instance().ChangeProcess(TaskType::FansNum, Role::Fans);
    SetPanelStyle(PanelStyle::Scale);
    PanelBase::OnOpenIng();
    // The fraction is cut off, so 999.9 fans do not yet count as 1000.
    curShowIndex = RoleManager::Instance().GetRoleTitleSettingIndex(TruncateToInt64(Role::Fans));

    addBtnListener(
        btn_left, [this] { OnBtnClick(true); }, true);
    addBtnListener(
        btn_right, [this] { OnBtnClick(false); }, true);
    addBtnListener(
        btn_getTaskAward, [this] { OnGetAwardBtnClick(); }, true);
    for (const Handle<Button>& button : {btn_close, btn_emptyClose})
        addBtnListener(
            button, [this] { PanelMgr::Instance->ClosePanel(*this); }, true);
    ShowSpecialLevelTitle(curShowIndex);
}

void TitlePanel::OnHandle(const std::any& args) {
    const auto* message = Received<TitlePanelMessage>(args);
    // The message's task is not compared with the rung on show; the award part is redrawn
    // whichever task was collected.
    if (IsActive() && message != nullptr && message->type == TheMessageType::AccomplishTask)
        RefreshAwardShow();
}

void TitlePanel::ShowSpecialLevelTitle(int index) {
    btn_left->GetNode().SetActive(index > 0);
    btn_right->GetNode().SetActive(index == 0 || index < LastRung());
    // Set before the calls below, which draw from it. It points into the title list, so that list
    // must not be rebuilt while the window is in use.
    curTitleSetting = &Rung(index);
    ShowRedBags();
    RefreshAwardShow();
    // With five rungs, indexes 0 to 3 name the following title and 4 gets the text for the highest
    // one; the test also keeps index + 1 within the list.
    LanguageUtil::SetText(*txt_nextDes, index < LastRung() ? "下一级：" + Rung(index + 1).title : "该等级为最高等级");
    ShowFans();
    LanguageUtil::SetText(*txt_label, curTitleSetting->title);
}

void TitlePanel::RefreshAwardShow() {
    const TaskSetting* task = TaskOf(*curTitleSetting);
    trans_award->SetActive(task != nullptr);
    obj_noAward->SetActive(task == nullptr);
    // Off from the start, because a rung without a task returns before SetRedPointUI could put out
    // the dot of the previous rung.
    obj_redPoint->SetActive(false);
    if (task == nullptr)
        return;

    const std::vector<AwardData> awards = TaskManager::Instance().GetTaskAwardData(*task);
    // Just the first award is drawn, though GetTaskAwardCommand goes through the whole list.
    img_award->GetNode().SetActive(!awards.empty());
    LanguageUtil::SetText(*txt_awardCount, awards.empty() ? "" : std::to_string(awards.front().awardCount));
    if (!awards.empty())
        OpenUIManager::SetIconImage(*img_award, awards.front().awardType, awards.front().awardId);

    const int taskId = CommonUtil::ToInt32(task->id);
    const TaskStatusType status = RoleDataModel::Instance().FindTaskStatusById(taskId);
    LanguageUtil::SetText(*txt_taskStatus, StatusWord(status));
    const bool waiting = status == TaskStatusType::Accomplished;
    // Accomplished enables the button; any other status leaves it visible but disabled, on the
    // paper picture.
    btn_getTaskAward->SetEnabled(waiting);
    btn_getTaskAward->GetNode().Get<Image>()->SetPicture(waiting ? "Skin/buttonGold" : "Skin/buttonPaper");
    RedPointManager::Instance().SetRedPointUI(*obj_redPoint, RedPointType::TitleTaskSingle, taskId);
}

void TitlePanel::OnBtnClick(bool left) {
    // Clamped at both ends: with a last rung of 4, right from 4 stays at 4, and left from 0 stays
    // at 0.
    curShowIndex = left ? std::max(curShowIndex - 1, 0) : std::min(curShowIndex + 1, LastRung());
    ShowSpecialLevelTitle(curShowIndex);
}

// Passes the row pointer in the form that GetTaskAwardCommand::OnHandle takes; for a rung without
// a task it is null, and OnHandle then does nothing.
void TitlePanel::OnGetAwardBtnClick() { EventCenter::Call(EventDef::GetTaskReward, TaskOf(*curTitleSetting)); }

void TitlePanel::ShowRedBags() {
    const std::vector<int> ids = CommonUtil::SplitCfgOneDepth(curTitleSetting->redBagId);
    const std::vector<std::string> weights = Split(curTitleSetting->redBagWeight, '|');
    const std::array labels{txt_redbag1Rate, txt_redbag2Rate, txt_redbag3Rate};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A slot is filled when both lists reach it and the item exists: two ids and three weights
        // fill at most two slots, and the third goes blank. A weight is shown as it is written, so
        // 40 becomes 40% before the item's name.
        const ItemSetting* item =
            i < std::min(ids.size(), weights.size()) ? DataTable::FindItemSetting(ids[i]) : nullptr;
        LanguageUtil::SetText(*labels.at(i), item != nullptr ? weights[i] + "%" + item->name : "");
        redBagIcons.at(i)->GetNode().SetActive(item != nullptr);
        if (item != nullptr)
            OpenUIManager::SetIconImage(*redBagIcons.at(i), IconType::Item, ids[i]);
    }
}

void TitlePanel::ShowFans() {
    // Measured against the rung on show, which need not be the one reached: 500 fans against a
    // mark of 2000 fill a quarter, and a mark of 0 fills the bar.
    img_bar->SetFill(ProcessData{static_cast<float>(Role::Fans), CommonUtil::ToFloat(curTitleSetting->fans)}.Fill());
    std::string fans = "粉丝 " + UIUtil::ShowBigCount(TruncateToInt64(Role::Fans));
    if (const std::int64_t mark = CommonUtil::ToInt64(curTitleSetting->fans); mark > 0)
        fans += "/" + UIUtil::ShowBigCount(mark);
    LanguageUtil::SetText(*txt_fans, fans);
}

} // namespace ink
