/*
 * Shows a closable panel that holds a block on the flow of time from OnOpenIng to OnCloseIng, with
 * two buttons that both close it.
 */
#include "progress/menu/ThanksPanel.h"

#include "framework/panels/PanelMgr.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace ink {

void ThanksPanel::Describe(TypeBuilder<ThanksPanel>& type) {
    type.Inherit<PanelBase>()
        .Link("btn_emptyClose", &ThanksPanel::btn_emptyClose)
        .Link("btn_close", &ThanksPanel::btn_close)
        .Link("trans_Scroll", &ThanksPanel::trans_Scroll);
}

void ThanksPanel::Init(const PanelArgs& /*args*/) {
    for (const Handle<Button>& button : {btn_emptyClose, btn_close})
        addBtnListener(
            button, [this] { PanelMgr::Instance->ClosePanel(*this); }, true);
}

void ThanksPanel::OnOpenIng() {
    // Raised once here and lowered once in OnCloseIng; without the pair the count would stay off
    // by one after closing.
    PanelMgr::Instance->AddBlockTimeFlowCount();
    PanelBase::OnOpenIng();
    trans_Scroll->ScrollToTop();
}

void ThanksPanel::OnCloseIng() { PanelMgr::Instance->DecreaseBlockTimeFlowCount(); }

} // namespace ink
