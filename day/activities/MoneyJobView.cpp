/*
 * Extends the to-do row for money jobs with a luck bar, a lock cover and an information button.
 * Init lets Jobtoggle do the common part first; that part calls the virtual Clear, so old fades
 * are stopped and colours restored before SetUnlock may start a new fade. The row needs an
 * activity bound with SetLight, because the parts added here read activitySetting.
 */
#include "day/activities/MoneyJobView.h"

#include "framework/common/CommonUtil.h"
#include "framework/panels/PanelMgr.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/popups/BigTipsPanel.h"
#include "framework/sound/AuditionManage.h"
#include "framework/tables/Rows.h"
#include "platform/base/Strings.h"
#include "platform/device/Log.h"
#include "platform/motion/Tween.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "save/record/RoleDataModel.h"

namespace ink {

void MoneyJobView::Describe(TypeBuilder<MoneyJobView>& type) {
    type.Inherit<Jobtoggle>()
        .Link("trans_lucky", &MoneyJobView::trans_lucky)
        .Link("img_luckyProcess", &MoneyJobView::img_luckyProcess)
        .Link("txt_lucky", &MoneyJobView::txt_lucky)
        .Link("trans_lock", &MoneyJobView::trans_lock)
        .Link("img_lockBg", &MoneyJobView::img_lockBg)
        .Link("img_lock", &MoneyJobView::img_lock)
        .Link("txt_lockName", &MoneyJobView::txt_lockName)
        .Link("txt_unlockCondition", &MoneyJobView::txt_unlockCondition)
        .Link("btn_infoDes", &MoneyJobView::btn_infoDes);
}

void MoneyJobView::Init() {
    Jobtoggle::Init();
    ShowLucky();
    SetUnlock();
    btn_infoDes->onClick.Clear();
    btn_infoDes->onClick.Add(*this, [this] { ShowInfoDes(); });
}

void MoneyJobView::OnDisappear() {
    Clear();
    // The base version is not called, since it would hand this row to the pool of plain Job rows.
    ObjectPoolManager::Instance().DisappearObjectToPool(ObjectPoolSingle::MoneyJobView, &GetNode(), false);
}

void MoneyJobView::Clear() {
    Jobtoggle::Clear();
    ClearLock();
}

void MoneyJobView::ShowLucky() {
    const int luckNum = CommonUtil::ToInt32(activitySetting->LuckNum);
    // A LuckNum of 0 hides the bar and returns before the division below. A counter of 3 with a
    // LuckNum of 10 shows 3/10 and fills the bar to 0.3.
    trans_lucky->SetActive(luckNum != 0);
    if (luckNum == 0) {
        Log::Error("当前活动没有配置幸运值{}", activitySetting->id.c_str());
        return;
    }
    const int counter = RoleDataModel::Instance().GetActivityLuckyNum(CommonUtil::ToInt32(activitySetting->id));
    txt_lucky->SetText(fmt::format("{}/{}", counter, luckNum));
    img_luckyProcess->SetFill(static_cast<float>(counter) / static_cast<float>(luckNum));
}

void MoneyJobView::SetUnlock() {
    txt_lockName->SetText(Name + "：" + activitySetting->GetDes);
    txt_unlockCondition->SetText(activitySetting->UnlockDes);
    const ActivityUnlockData lock =
        RoleDataModel::Instance().CheckIfPlayUnlockActivity(CommonUtil::ToInt32(activitySetting->id));
    // The cover also appears when only ifPlay is set, since the unlock animation needs a visible
    // cover to fade out.
    trans_lock->SetActive(lock.ifUnlock == 0 || lock.ifPlay);
    if (lock.ifPlay)
        PlayUnlockAnim();
}

void MoneyJobView::PlayUnlockAnim() {
    constexpr float seconds = 1;
    TweenAlpha(*img_lockBg, 0, seconds);
    TweenAlpha(*img_lock, 0, seconds);
    TweenAlpha(*txt_lockName, 0, seconds);
    // All four fades last equally long, so one callback on the last is enough to switch the cover
    // off.
    TweenAlpha(*txt_unlockCondition, 0, seconds).Then([this] { trans_lock->SetActive(false); });
}

void MoneyJobView::ClearLock() {
    // A fade that went on would uncover whichever job the row shows next.
    const auto restore = [](Graphic& part, Color color) {
        // Stopping comes first, as a tween still running would write its own alpha over the
        // restored colour. The colour has to be set again because a finished fade leaves the part
        // fully transparent.
        StopTweens(part);
        part.SetColor(color);
    };
    restore(*img_lockBg, UIUtil::color_whiteTxt);
    restore(*img_lock, UIUtil::color_whiteTxt);
    restore(*txt_lockName, UIUtil::color_040404);
    restore(*txt_unlockCondition, UIUtil::color_040404);
}

void MoneyJobView::ShowInfoDes() {
    AuditionManage::PlayClick();
    // The pieces between the bars go to the panel as separate arguments, in their written order.
    const std::vector<std::string> titleAndText = Split(activitySetting->DetailDes, '|');
    PanelMgr::Instance->OpenPanelByType<BigTipsPanel>(ObjectPoolSingle::BigTipsPanel,
                                                      PanelMgr::Instance->GetPanelParent(),
                                                      PanelArgs(titleAndText.begin(), titleAndText.end()));
}

} // namespace ink
