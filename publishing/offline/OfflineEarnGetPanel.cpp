/*
 * Shows the offline earnings in a panel and collects them. Opening puts placeholders on the
 * labels, asks RoleManager for the total and fills the labels when it answers. Collecting sends a
 * second request and closes the panel without waiting; its answer refreshes the badge. Both
 * answers may come after the panel has closed, so neither callback relies on the panel still being
 * open.
 */
#include "publishing/offline/OfflineEarnGetPanel.h"

#include <fmt/format.h>

#include "RoleInfo.pb.h"
#include "day/author/RoleManager.h"
#include "framework/panels/PanelMgr.h"
#include "framework/pool/PooledHandle.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "publishing/offline/OfflineDingYueAlert.h"
#include "save/record/RoleDataModel.h"

namespace ink {

void OfflineEarnGetPanel::Describe(TypeBuilder<OfflineEarnGetPanel>& type) {
    type.Inherit<PanelBase>()
        .Link("txt_totalEarnDes", &OfflineEarnGetPanel::txt_totalEarnDes)
        .Link("txt_totalEarnMoney", &OfflineEarnGetPanel::txt_totalEarnMoney)
        .Link("btn_getAward", &OfflineEarnGetPanel::btn_getAward)
        .Link("btn_emptyClose", &OfflineEarnGetPanel::btn_emptyClose)
        .Link("btn_close", &OfflineEarnGetPanel::btn_close);
}

void OfflineEarnGetPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    // A panel from the pool still shows the amount that was collected last time.
    txt_totalEarnDes->SetText("正在结算…");
    txt_totalEarnMoney->SetText("--");
    // The player may close the panel before the answer comes; the handle is then empty and the
    // labels are left alone.
    RoleManager::Instance().CalcOfflineDingYueMoneyAllBookFromLastGet(
        [panel = PooledHandle(this)](const OfflineDingYueData& income) {
            if (!panel)
                return;
            // Counted when the answer arrives, not when the panel opened.
            const int books = RoleDataModel::Instance().GetBookData().finishbookdatalist_size();
            panel->txt_totalEarnDes->SetText(fmt::format("{}本完结小说共赚取了", books));
            panel->txt_totalEarnMoney->SetText(std::to_string(income.totalEarn));
        });

    // Both closing buttons share this and collect nothing.
    const auto close = [this] { PanelMgr::Instance->ClosePanel(*this); };
    addBtnListener(btn_emptyClose, close, true);
    addBtnListener(btn_close, close, true);
    addBtnListener(btn_getAward, std::bind_front(&OfflineEarnGetPanel::OnGetOfflineAward, this), true);
}

// The callback captures nothing from the panel, which is closed on the last line, perhaps long
// before the answer. It finds the badge and the panel manager anew instead.
void OfflineEarnGetPanel::OnGetOfflineAward() {
    RoleManager::Instance().GetAllDingYueOffLineAward([](bool answered) {
        // The badge is refreshed whether or not the server answered, if there is one in the room.
        // Init asks for the amount again, so the badge doesn't rely on a guess that the collection
        // went through. The success message needs an answer.
        if (const Handle<OfflineDingYueAlert> badge = OfflineDingYueAlert::Shown())
            badge->Init();
        if (answered)
            PanelMgr::Instance->OpenFloatWindow("领取成功！");
    });
    PanelMgr::Instance->ClosePanel(*this);
}

} // namespace ink
