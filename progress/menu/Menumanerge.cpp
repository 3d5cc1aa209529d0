/*
 * Toggles the slide-in menu and game time together. OnFirstFrame creates the panel and hands it
 * the speed, so OpenMenu may be called only after that. Open_Menu holds the state that decides the
 * next toggle.
 */
#include "progress/menu/Menumanerge.h"

#include "framework/events/GameCtrlManager.h"
#include "framework/panels/PanelMgr.h"
#include "framework/sound/AuditionManage.h"
#include "platform/scene/ComponentCatalog.h"
#include "progress/guide/Guide.h"
#include "progress/menu/MenuePanel.h"

namespace ink {

void Menumanerge::Describe(TypeBuilder<Menumanerge>& type) {
    type.Value("Speed", &Menumanerge::Speed).Operation("OpenMenu", &Menumanerge::OpenMenu);
}

void Menumanerge::OnFirstFrame() {
    // This node lies over everything on the main screen, and under every window.
    menuePanel = PanelMgr::Instance->OpenPanel<MenuePanel>(&GetNode());
    menuePanel->moveSpeed = Speed;
}

void Menumanerge::OpenMenu() {
    AuditionManage::PlayClick();
    // The flag flips first, so everything below acts on the new state: true opens the menu, tells
    // the guide and stops time.
    Open_Menu = !Open_Menu;
    if (Open_Menu) {
        Guide::S->GuideCharge(Guide::MenuOpened);
        menuePanel->MenuOpen();
    } else {
        menuePanel->MenuClose();
    }
    GameCtrlManager::Instance().ControlTimeFlow(Open_Menu ? GameTimeFlow::Stop : GameTimeFlow::Flow);
}

} // namespace ink
