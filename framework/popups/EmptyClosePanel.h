#pragma once

#include "framework/panels/PanelBase.h"

namespace ink {

/// A panel that a tap outside its body closes; that tap also presses the button beneath it. The root of its template
/// must stop the pointer everywhere, so that the tap reaches that button through here alone.
class EmptyClosePanel : public PanelBase {
public:
    static void Describe(TypeBuilder<EmptyClosePanel>& type);
    void OnOpenIng() override;
    void OnFrame() override;
    bool TakesTaps() const override { return true; }

private:
    void CheckGuiRaycastObjects();

    /// The body.
    Handle<Node> blockParent;
    /// A press began while the panel was open.
    bool state = false;
};

} // namespace ink
