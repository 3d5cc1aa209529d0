/*
 * Slides the menu in and out by moving one node a little each frame. MenuOpen and MenuClose switch
 * btn_emptyClose and start the same Slide routine with opposite directions, and slide_ remembers
 * the running one. The remaining handlers lead from the menu's entries to the archive, the forum
 * and the group.
 */
#include "progress/menu/MenuePanel.h"

#include "app/Settings.h"
#include "framework/boot/Game.h"
#include "framework/sound/AuditionManage.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "save/slots/ArchivePanel.h"
#include "services/config/VersionManage.h"

namespace ink {
namespace {

// The middle of the sliding part, from the screen's top left.
constexpr float halfWidth = 69;
// With a half width of 69, a middle at -124 puts the right edge at -55, beyond the screen's left
// edge.
constexpr Vec2 firstPosition{-124, -480};

} // namespace

void MenuePanel::Describe(TypeBuilder<MenuePanel>& type) {
    type.Inherit<PanelBase>()
        .Link("Menu", &MenuePanel::Menu)
        .Link("btn_emptyClose", &MenuePanel::btn_emptyClose)
        .Operation("OnArchiveClick", &MenuePanel::OnArchiveClick)
        .Operation("OnForumClick", &MenuePanel::OnForumClick)
        .Operation("OnJoinQQClick", &MenuePanel::OnJoinQQClick);
}

void MenuePanel::OnOpenIng() {
    SetPanelStyle(PanelStyle::Common);
    PanelBase::OnOpenIng();
    Menu->SetAnchoredPosition(firstPosition);
    btn_emptyClose->SetActive(false);
}

void MenuePanel::MenuOpen() {
    btn_emptyClose->SetActive(true);
    StartSlide(1);
}

void MenuePanel::MenuClose() {
    btn_emptyClose->SetActive(false);
    StartSlide(-1);
}

void MenuePanel::OnArchiveClick() {
    AuditionManage::PlayClick();
    ArchivePanel::Open(ArichiveOpenType::OnGameSave);
}

void MenuePanel::OnForumClick() {
    AuditionManage::PlayClick();
    const Settings& settings = Settings::Current();
    const bool isVendel = Game::Instance->gameChannel == GameChannel::Vendel;
    TheDevice().urls->Open(isVendel ? settings.forumLink : settings.plazorForumLink);
}

void MenuePanel::OnJoinQQClick() {
    AuditionManage::PlayClick();
    VersionManage::JionQQ();
}

void MenuePanel::StartSlide(float direction) {
    // A slide may still be running when the menu is switched again. Left alone, it would pull the
    // node against the new one, and neither might reach its end.
    StopRoutine(slide_);
    slide_ = StartRoutine(Slide(direction));
}

Routine MenuePanel::Slide(float direction) {
    // Multiplying by the direction lets one test serve both ways: to the right it runs until x
    // reaches 69, to the left until x reaches -69. The first opening travels 193 units from -124,
    // later ones 138 from -69.
    while (Menu->AnchoredPosition().x * direction < halfWidth) {
        co_await NextFrame();
        // The frame time is added to the speed, not multiplied by it, so a slide takes longer at a
        // low frame rate.
        Menu->SetAnchoredPosition(Menu->AnchoredPosition() + Vec2{direction * (frameTime + moveSpeed), 0});
    }
    // The last step can overshoot, so the node is set exactly on its resting place.
    Menu->SetAnchoredPosition({direction * halfWidth, firstPosition.y});
}

} // namespace ink
