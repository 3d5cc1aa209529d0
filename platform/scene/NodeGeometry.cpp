/*
 * Derives a node's rectangle from its anchors, pivot, position and extra size. These are relative
 * to the parent and no result is cached, so Place climbs to the root on each call. Setters funnel
 * into Change, which marks the node only on a real difference.
 */
#include "platform/scene/Node.h"

namespace ink {

Rect Placement::OnCanvas() const {
    const Vec2 extent = size * scale;
    const Vec2 bottomLeft = origin - extent * pivot;
    // Flips y: an unscaled 200 by 100 node centred on the origin has its bottom left at (-100,
    // -50), so its top edge lies 50 units above the middle of the canvas.
    return {canvasSize.x / 2 + bottomLeft.x, canvasSize.y / 2 - bottomLeft.y - extent.y, extent.x, extent.y};
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin_, min);
    Change(anchorMax_, max);
}

Vec2 Node::LocalPosition() const { return AnchorPoint(ParentSize(), parent_->pivot_) + position_; }

void Node::SetLocalPosition(Vec2 position) { Change(position_, position - AnchorPoint(ParentSize(), parent_->pivot_)); }

Vec2 Node::Size() const {
    return anchorMin_ == anchorMax_ ? extraSize_ : ParentSize() * (anchorMax_ - anchorMin_) + extraSize_;
}

void Node::SetSize(Vec2 size) { Change(extraSize_, size - ParentSize() * (anchorMax_ - anchorMin_)); }

void Node::SetOffsets(Vec2 min, Vec2 max) {
    Change(extraSize_, max - min);
    // Needs the new extra size: offsets (10, 20) and (-10, -20) with a centred pivot give (-20,
    // -40) and a position of (0, 0).
    Change(position_, min + extraSize_ * pivot_);
}

Vec2 Node::WorldPosition() const { return Place().origin * (1 / canvasUnitsPerWorldUnit); }

void Node::SetWorldPosition(Vec2 position) {
    const Placement parent = parent_->Place();
    // A zero scale cannot be divided by, so the node stays where it is.
    if (parent.scale.x == 0 || parent.scale.y == 0)
        return;
    const Vec2 fromParent = position * canvasUnitsPerWorldUnit - parent.origin;
    SetLocalPosition({fromParent.x / parent.scale.x, fromParent.y / parent.scale.y});
}

WorldRect Node::WorldBounds() const {
    const Rect rect = CanvasRect();
    return {CanvasToWorld({rect.x, rect.Bottom()}), CanvasToWorld({rect.Right(), rect.y})};
}

Placement Node::Place() const { return PlaceWithin(parent_ != nullptr ? parent_->Place() : Placement()); }

Placement Node::PlaceWithin(const Placement& parent) const {
    return {parent.origin + (AnchorPoint(parent.size, parent.pivot) + position_) * parent.scale, parent.scale * scale_,
            parent.size * (anchorMax_ - anchorMin_) + extraSize_, pivot_};
}

void Node::Change(Vec2& field, Vec2 value) {
    if (field == value)
        return;
    field = value;
    MarkChanged();
}

Vec2 Node::ParentSize() const { return parent_ != nullptr ? parent_->Size() : canvasSize; }

/// The point that the anchored position is measured from, relative to the parent's pivot.
Vec2 Node::AnchorPoint(Vec2 parentSize, Vec2 parentPivot) const {
    // With both anchors at x = 1, a parent 200 wide and pivoted at its middle gives 200 * (1 -
    // 0.5) = 100, its right edge.
    return parentSize * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parentPivot);
}

} // namespace ink
