#pragma once

#include "platform/scene/Listeners.h"
#include "platform/scene/Node.h"

namespace ink {

/// A component that the pointer works. Points are in canvas units.
class Control : public Component {
public:
    void OnCreate() override { GetNode().blocksPointer = true; }
    bool TakesTaps() const override { return true; }

    /// A control that is not enabled is drawn darker, and swallows taps.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    void SetHeld(bool held);

    /// The pointer went down and up again on the control.
    virtual void Click() {}
    /// Whether a drag that starts here is the control's own, not that of a list around it.
    virtual bool TakesDrags() const { return false; }
    /// Where the pointer is while it holds a control that takes drags.
    virtual void DragTo(Vec2 /*point*/) {}

private:
    void Shade();

    bool enabled_ = true;
    bool held_ = false;
};

} // namespace ink
