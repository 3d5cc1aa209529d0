/*
 * Moves the first child up and down inside the node and draws a bar for it. Offset derives the
 * scroll position from where the content lies, so there is no second copy to keep in step. Gliding
 * and jumping both go through ScrollTo, which keeps the offset between 0 and Range.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/ui/Painter.h"

namespace ink {

void ScrollView::OnCreate() {
    GetNode().blocksPointer = true;
    GetNode().clipsChildren = true;
}

void ScrollView::OnMotion() {
    constexpr float friction = 0.92F;
    constexpr float standstill = 0.3F;
    if (speed_ == 0)
        return;
    ScrollTo(Offset() + speed_);
    // A speed of 10 falls to 9.2, then to about 8.46; at 0.3 or less the glide ends after this
    // step.
    speed_ = std::abs(speed_) > standstill ? speed_ * friction : 0;
}

void ScrollView::Paint(Painter& painter, const Placement& placement) {
    constexpr Color barColor = Color::FromBytes(125, 97, 76, 110);
    constexpr float barWidth = 4;
    if (!CanScroll())
        return;
    const Rect area = placement.OnCanvas();
    // A view of 200 over content of 800 gets a bar a quarter of its height.
    const float length = area.height * placement.size.y / Content().Size().y;
    painter.Fill({area.Right() + barWidth, area.y + (area.height - length) * Offset() / Range(), barWidth, length},
                 barColor);
}

float ScrollView::Offset() const {
    const Node& content = Content();
    const float contentTop = content.LocalPosition().y + content.Size().y * (1 - content.Pivot().y);
    return contentTop - GetNode().Size().y * (1 - GetNode().Pivot().y);
}

void ScrollView::ScrollTo(float offset) {
    constexpr float imperceptible = 0.01F;
    const float change = std::clamp(offset, 0.0F, Range()) - Offset();
    if (std::abs(change) > imperceptible)
        Content().SetAnchoredPosition(Content().AnchoredPosition() + Vec2{0, change});
}

void ScrollView::ScrollToTop() {
    speed_ = 0;
    ScrollTo(0);
}

void ScrollView::ScrollIntoView(const Node& node) {
    const Placement place = GetNode().Place();
    const Rect view = place.OnCanvas();
    const Rect target = node.CanvasRect();
    speed_ = 0;
    if (view.IsEmpty())
        return;
    // Canvas y grows downwards and is scaled: a target 40 below the view at scale 2 scrolls by 20.
    if (target.y < view.y)
        ScrollTo(Offset() + (target.y - view.y) / place.scale.y);
    else if (target.Bottom() > view.Bottom())
        ScrollTo(Offset() + (target.Bottom() - view.Bottom()) / place.scale.y);
}

float ScrollView::Range() const { return std::max(0.0F, Content().Size().y - GetNode().Size().y); }

} // namespace ink
