/*
 * Keeps a running total of offline earnings on a badge. Init asks RoleManager for the amount,
 * CountFrom stores the answer as a starting point, and OnFrame adds the estimated earnings since
 * then about once a minute. Init is called again after a collection, so it has to work on a badge
 * that is already set up.
 */
#include "publishing/offline/OfflineDingYueAlert.h"

#include "RoleInfo.pb.h"
#include "day/author/RoleManager.h"
#include "framework/common/CGameTime.h"
#include "framework/panels/PanelMgr.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/pool/PooledHandle.h"
#include "platform/base/Numbers.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "publishing/offline/OfflineEarnGetPanel.h"
#include "save/record/RoleDataModel.h"

namespace ink {

void OfflineDingYueAlert::Describe(TypeBuilder<OfflineDingYueAlert>& type) {
    type.Link("txt_money", &OfflineDingYueAlert::txt_money).Link("btn", &OfflineDingYueAlert::btn);
}

Handle<OfflineDingYueAlert> OfflineDingYueAlert::Shown() {
    // The lookup goes by the node's name, so renaming that node means changing it here too.
    return FindInScene<OfflineDingYueAlert>("OfflineDingYueAlert(Clone)");
}

void OfflineDingYueAlert::Init() {
    if (RoleDataModel::Instance().GetBookData().finishbookdatalist().empty()) {
        ObjectPoolManager::Instance().DisappearObjectToPool(ObjectPoolSingle::OfflineDingYueAlert, &GetNode(), true);
        return;
    }
    // The answer may come when the badge is no longer in use, so the callback holds a PooledHandle
    // and tests it instead of keeping a bare pointer.
    RoleManager::Instance().CalcOfflineDingYueMoneyAllBookFromLastGet(
        [badge = PooledHandle(this)](const OfflineDingYueData& income) {
            if (badge)
                badge->CountFrom(income.totalEarn);
        });
    // Without this, each further Init would add another listener, and one tap would open the panel
    // several times.
    btn->onClick.Clear();
    btn->onClick.Add(*this, [] {
        PanelMgr& panels = *PanelMgr::Instance;
        panels.OpenPanelByType<OfflineEarnGetPanel>(ObjectPoolSingle::OfflineEarnGetPanel, panels.GetPanelParent());
    });
}

// Amount and time form a pair: OnFrame adds what was earned after the time to the amount, so both
// must be replaced together.
void OfflineDingYueAlert::CountFrom(std::int64_t amount) {
    curMoney = amount;
    curTimeStamp = CGameTime::Instance().GetTimeStamp();
    framesSinceRefresh_ = 0;
    initOk = true;
    txt_money->SetText(std::to_string(amount));
}

// Does nothing until the first amount has arrived. The wait is counted in frames: at 30 a second,
// 1800 of them.
void OfflineDingYueAlert::OnFrame() {
    constexpr int framesBetweenRefreshes = 60 * framesPerSecond;
    if (!initOk || ++framesSinceRefresh_ < framesBetweenRefreshes)
        return;
    framesSinceRefresh_ = 0;
    const auto seconds = static_cast<float>(CGameTime::Instance().GetTimeStamp() - curTimeStamp);
    const std::int64_t since = RoleManager::Instance().GetOfflineDingYueMoneyByTime(seconds);
    // Worked out from the stored amount each time, not from the text shown, so no earnings are
    // added twice; the sum stops at the limit instead of overflowing.
    txt_money->SetText(std::to_string(SaturatingAdd(curMoney, since)));
}

} // namespace ink
