/*
 * Runs the buttons of the menu, the settings and the two mini-games. CloseSetting is shared by
 * several windows, so it works out from the pressed node which one to destroy.
 */
#include "framework/sound/AuditionManage.h"
#include "platform/scene/ComponentCatalog.h"
#include "progress/hub/CloseCreat.h"
#include "progress/menu/Setting.h"
#include "progress/menu/ShowSetttingPanel.h"
#include "services/minigames/BiteMouse.h"
#include "services/minigames/LianLianKan.h"

namespace ink {
namespace {

// The handle is tested first, so an agreement that was never opened counts as not shown.
bool IsShown(const Handle<Node>& window) { return window && window->IsActiveInScene(); }

/// The instance of a template that the node is part of, or else the node itself.
Node& WindowOf(Node& node) {
    // Starts at the node itself, unlike Father, and stops at the nearest instance, so a window
    // nested in another closes alone.
    for (Handle<Node> above = &node; above; above = above->Parent())
        if (above->Name().ends_with("(Clone)"))
            return *above;
    return node;
}

} // namespace

void CloseCreat::DescribeMenu(TypeBuilder<CloseCreat>& type) {
    type.Operation("CloseXingxi", &CloseCreat::CloseXingxi)
        .Operation("SettingOpen", &CloseCreat::SettingOpen)
        .Operation("CloseSetting", &CloseCreat::CloseSetting)
        .Operation("OpenBiteMouse", &CloseCreat::OpenBiteMouse)
        .Operation("OpenLianLianKan", &CloseCreat::OpenLianLianKan);
}

void CloseCreat::CloseXingxi(Node& pressed) {
    AuditionManage::PlayClick();
    Close(pressed, "Messageson(Clone)");
}

void CloseCreat::SettingOpen() {
    AuditionManage::PlayClick();
    Setting::S->OpenSetting();
}

void CloseCreat::CloseSetting(Node& pressed) {
    AuditionManage::PlayClick();
    // An agreement on display keeps the window beneath it open; the press only clicks.
    if (IsShown(UserServiceAgreement) || IsShown(PrivacyAgreement))
        return;
    Node& window = WindowOf(pressed);
    // The settings are stored before the window that shows them is destroyed.
    if (window.Name() == "Settting(Clone)")
        ShowSetttingPanel::S->SaveSetting();
    window.Destroy();
}

void CloseCreat::OpenBiteMouse() {
    AuditionManage::PlayClick();
    BiteMouse::Open();
}

void CloseCreat::OpenLianLianKan() {
    AuditionManage::PlayClick();
    LianLianKan::Open();
}

} // namespace ink
