#include "platform/ui/Control.h"

#include "platform/ui/Graphic.h"

namespace ink {

void Control::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Shade();
}

void Control::SetHeld(bool held) {
    held_ = held;
    Shade();
}

void Control::Shade() {
    constexpr float heldShade = 0.88F;
    constexpr float disabledShade = 0.72F;
    const float enabledShade = held_ ? heldShade : 1;
    if (const Handle<Graphic> graphic = GetNode().Get<Graphic>())
        graphic->SetShade(enabled_ ? enabledShade : disabledShade);
}

} // namespace ink
