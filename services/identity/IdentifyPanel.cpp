/*
 * Runs the form that asks for a name and an identity number. Opening registers the panel for its
 * event and wires both buttons. Confirming checks the two fields in turn; on success it marks the
 * role as identified, tells the main panel to hide its button and closes.
 */
#include "services/identity/IdentifyPanel.h"

#include "framework/events/GameContext.h"
#include "framework/events/TheMessage.h"
#include "framework/panels/PanelMgr.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "save/record/RoleDataModel.h"
#include "services/identity/RealNameAuthentication.h"

namespace ink {

void IdentifyPanel::Describe(TypeBuilder<IdentifyPanel>& type) {
    type.Inherit<PanelBase>()
        .Link("btn_confirm", &IdentifyPanel::btn_confirm)
        .Link("input_name", &IdentifyPanel::input_name)
        .Link("input_num", &IdentifyPanel::input_num)
        .Link("btn_emptyClose", &IdentifyPanel::btn_emptyClose)
        .Operation("OnClose", &IdentifyPanel::OnClose);
}

void IdentifyPanel::OnOpenIng() {
    Event = EventDef::IdentifyPanel;
    GameContext::RigsterEvent(Event, *this);
    addBtnListener(
        btn_confirm, [this] { OnConfirm(); }, true);
    addBtnListener(
        btn_emptyClose, [this] { OnClose(); }, true);
    PanelBase::OnOpenIng();
}

// The pool keeps the panel, and with it whatever the fields hold.
void IdentifyPanel::OnCloseIng() {
    input_name->SetText({});
    input_num->SetText({});
}

// The first check that fails decides the message, and the panel then stays open with both fields
// as typed. The name is tested only for being non-empty.
void IdentifyPanel::OnConfirm() {
    if (input_name->Text().empty()) {
        PanelMgr::Instance->OpenFloatWindow("请输入姓名");
    } else if (!RealNameAuthentication::CheckIDCard18(input_num->Text())) {
        PanelMgr::Instance->OpenFloatWindow("请输入正确的身份证号");
    } else {
        PanelMgr::Instance->OpenFloatWindow("实名认证成功");
        RoleDataModel::Instance().SetIdentify(true);
        // Sent after the flag is set, so a handler that reads the role already finds it
        // identified.
        EventCenter::Call(EventDef::MainPanel, MainPanelMessage(TheMessageType::HideIdentifyBtn));
        OnClose();
    }
}

void IdentifyPanel::OnClose() { PanelMgr::Instance->ClosePanel(*this); }

} // namespace ink
