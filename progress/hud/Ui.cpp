/*
 * Adjusts the node's position once at creation, and later repaints the speed buttons when
 * SetFocusBtn is called.
 */
#include "progress/hud/Ui.h"

#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Image.h"

namespace ink {

void Ui::Describe(TypeBuilder<Ui>& type) {
    type.Links("speedButtons", &Ui::speedButtons).Operation("SetFocusBtn", &Ui::SetFocusBtn);
}

void Ui::OnCreate() {
    constexpr int tallScreen = 2160;
    if (TheDevice().screenHeightInPixels >= tallScreen)
        GetNode().SetAnchoredPosition({0, 0});
}

void Ui::SetFocusBtn(Node& btn) {
    constexpr Color grey{0.7F, 0.7F, 0.7F, 1};
    // All the buttons go back to the default colour first, so the earlier choice does not stay
    // grey beside the new one.
    for (const Handle<Image>& each : speedButtons)
        each->SetColor({});
    btn.Get<Image>()->SetColor(grey);
}

} // namespace ink
