#pragma once

#include <vector>

#include "platform/ui/Control.h"

namespace ink {

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    /// Whether a click on the toggle that is on switches it off.
    bool allowsNone = false;

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> members_;
};

/// A switch. Its child "Mark" is shown while it is on. It joins the nearest group above it.
class Toggle : public Control {
public:
    static void Describe(TypeBuilder<Toggle>& type);
    void OnCreate() override;
    void Click() override;

    bool IsOn() const { return on_; }
    /// In a group, the toggle that goes off is notified before the one that goes on.
    void SetOn(bool on);
    void Join(ToggleGroup& group);

    Listeners<bool> onChange;

private:
    void ShowMark();

    Handle<ToggleGroup> group_;
    bool on_ = false;
};

} // namespace ink
