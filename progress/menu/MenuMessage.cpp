/*
 * Handles the taps of the menu and its sub-menu. MakeShow places a copy of the Sonmenus template
 * in the scene, and the other handlers open their windows: help and bag as panels through
 * PanelMgr, the profile through RoleMessage.
 */
#include "progress/menu/MenuMessage.h"

#include "day/profile/RoleMessage.h"
#include "framework/panels/PanelMgr.h"
#include "framework/sound/AuditionManage.h"
#include "framework/ui/UIUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "progress/bag/KnapsackPanel.h"
#include "progress/hub/CloseCreat.h"
#include "progress/menu/GameIntrPanel.h"

namespace ink {

void MenuMessage::Describe(TypeBuilder<MenuMessage>& type) {
    type.TemplatePath("Sonmenus", &MenuMessage::Sonmenus)
        .Operation("MakeShow", &MenuMessage::MakeShow)
        .Operation("OpenHelp", &MenuMessage::OpenHelp)
        .Operation("OpenBag", &MenuMessage::OpenBag)
        .Operation("OpenProfile", &MenuMessage::OpenProfile);
}

void MenuMessage::MakeShow() {
    AuditionManage::PlayClick();
    // The template's copy is stretched under the node named Canvas, which must exist in the scene
    // because the result is dereferenced at once.
    Node& subMenu = UIUtil::InstantiateStretched(Sonmenus, *FindInScene("Canvas"));
    // Just over the menu, so that the windows it opens lie over it in turn.
    subMenu.SetSiblingIndex(GetNode().SiblingIndex() + 1);
}

void MenuMessage::OpenHelp() {
    AuditionManage::PlayClick();
    PanelMgr& panels = *PanelMgr::Instance;
    panels.OpenPanelByType<GameIntrPanel>(ObjectPoolSingle::GameIntrPanel, panels.GetPanelParent());
}

void MenuMessage::OpenBag() {
    AuditionManage::PlayClick();
    PanelMgr& panels = *PanelMgr::Instance;
    panels.OpenPanelByType<KnapsackPanel>(ObjectPoolSingle::KnapsackPanel, panels.GetPanelParent());
}

void MenuMessage::OpenProfile(Node& pressed) {
    AuditionManage::PlayClick();
    // The pressed node goes to CloseCreat before RoleMessage is asked for its window, which is why
    // this handler, unlike the other two, takes the node as a parameter.
    CloseCreat::Change(pressed);
    RoleMessage::S->CreatWin();
}

} // namespace ink
