/*
 * Asks a question and acts on the answer. Init stores the arguments, OnOpenIng shows the text, and
 * Confirm runs the named callback before closing, while Back only closes.
 */
#include "progress/menu/OpNoticePanel.h"

#include "framework/events/EventMgr.h"
#include "framework/sound/AuditionManage.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Label.h"

namespace ink {

void OpNoticePanel::Describe(TypeBuilder<OpNoticePanel>& type) {
    type.Inherit<PanelBase>()
        .Link("Msg", &OpNoticePanel::Msg)
        .Operation("Confirm", &OpNoticePanel::Confirm)
        .Operation("Back", &OpNoticePanel::Back);
}

void OpNoticePanel::Init(const PanelArgs& args) {
    msgs = ArgumentAt<std::string>(args, 0);
    sureFunName = ArgumentAt<std::string>(args, 1);
    // The third argument is optional; without it the callback receives an empty std::any.
    arg = args.size() > 2 ? args[2] : std::any();
}

void OpNoticePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    Msg->SetText(msgs);
}

void OpNoticePanel::Confirm() {
    AuditionManage::PlayClick();
    EventMgr::Instance->DoEvent(sureFunName, arg);
    Closed();
}

void OpNoticePanel::Back() {
    AuditionManage::PlayClick();
    Closed();
}

} // namespace ink
