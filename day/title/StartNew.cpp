/*
 * Answers the title screen's two buttons: one leads to the creation window, the other to the
 * archive panel in its game-start mode.
 */
#include "day/title/StartNew.h"

#include "framework/panels/PanelMgr.h"
#include "framework/sound/AuditionManage.h"
#include "framework/ui/UIUtil.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "save/slots/ArchivePanel.h"
#include "services/ads/SharedPrefsKeys.h"

namespace ink {

void StartNew::Describe(TypeBuilder<StartNew>& type) {
    type.TemplatePath("RoleCreat", &StartNew::RoleCreat)
        .TemplatePath("AskPre", &StartNew::AskPre)
        .Operation("CheckSaves", &StartNew::CheckSaves)
        .Operation("GoaheadGame", &StartNew::GoaheadGame);
}

void StartNew::CheckSaves() {
    AuditionManage::PlayClick();
    CreatNew();
}

void StartNew::GoaheadGame() {
    AuditionManage::PlayClick();
    ArchivePanel::Open(ArichiveOpenType::OnGameStart);
}

// Each opening of the window also resets the stored agreement flag to 0, so an earlier consent
// does not carry over to a new author.
void StartNew::CreatNew() {
    UIUtil::InstantiateStretched(RoleCreat, *PanelMgr::Instance->GetPanelParent());
    TheDevice().preferences->SetInt(SharedPrefsKeys::AGREED_AGREEMENTS, 0);
}

void StartNew::Ask(const std::string& name) {
    // The notice hangs under "MainMenu", so that node must still exist, and the template needs a
    // label named "Exit".
    UIUtil::InstantiateStretched(AskPre, *FindInScene("MainMenu")).Find<Label>("Exit")->SetText("已有作者：" + name);
}

} // namespace ink
