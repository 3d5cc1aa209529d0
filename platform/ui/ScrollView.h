#pragma once

#include "platform/ui/Graphic.h"

namespace ink {

/// A window onto its first child, the content, which the player drags or wheels up and down. The content hangs from
/// the top edge; the view draws a thin bar while there is more to see.
class ScrollView : public Graphic {
public:
    void OnCreate() override;
    void OnMotion() override;
    void Paint(Painter& painter, const Placement& placement) override;

    Node& Content() const { return GetNode().Child(0); }
    /// How far the content is moved up.
    float Offset() const;
    void ScrollTo(float offset);
    void ScrollToTop();
    void ScrollIntoView(const Node& node);
    bool CanScroll() const { return Range() > 0; }
    /// Keeps the content gliding after a drag, in canvas units a frame.
    void Glide(float speed) { speed_ = speed; }

private:
    float Range() const;

    float speed_ = 0;
};

} // namespace ink
