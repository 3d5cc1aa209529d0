#include "platform/ui/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Visible.h"

namespace ink {
namespace {

constexpr float smallestTarget = 44;
constexpr float dragThreshold = 8;
constexpr float unitsPerNotch = 60;

Handle<Node> TopNodeAt(Vec2 point) {
    const std::vector<Handle<Node>> nodes = Input::NodesAt(point);
    return nodes.empty() ? nullptr : nodes.front();
}

Handle<ScrollView> ListAround(Handle<Node> node) {
    for (; node; node = node->Parent())
        if (const Handle<ScrollView> list = node->Get<ScrollView>(); list && list->CanScroll())
            return list;
    return nullptr;
}

} // namespace

bool Input::TakesTaps(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) { return component->TakesTaps(); });
}

Rect Input::HitArea(const Node& node, const Placement& placement) {
    const Rect drawn = placement.OnCanvas();
    if (!TakesTaps(node))
        return drawn;
    const float width = std::max(drawn.width, smallestTarget * placement.scale.x);
    const float height = std::max(drawn.height, smallestTarget * placement.scale.y);
    return {drawn.Centre().x - width / 2, drawn.Centre().y - height / 2, width, height};
}

// A frame sees one press or one release at most, so that whoever polls the pointer misses neither.
void Input::Dispatch() {
    frame_ = {};
    while (!queue_.empty() && !frame_.wentDown && !frame_.wentUp) {
        const InputEvent event = std::move(queue_.front());
        queue_.pop_front();
        Guarded([&] { Deliver(event); });
    }
    grip_.speed = (grip_.speed + frame_.scrolled) / 2;
}

std::vector<Handle<Node>> Input::NodesAt(Vec2 point) {
    std::vector<Handle<Node>> nodes;
    ForEachVisible(Runtime::Current(), [&](Node& node, const Placement& placement, const Rect& clip) {
        if (node.blocksPointer && clip.Contains(point) && HitArea(node, placement).Contains(point))
            nodes.emplace_back(&node);
    });
    std::ranges::reverse(nodes);
    return nodes;
}

void Input::Click(Control& control) {
    if (control.IsEnabled() && control.IsActive() && !std::exchange(frame_.clicked, true))
        control.Click();
}

Handle<InputField> Input::Focus() const { return focus_ && focus_->IsActive() ? focus_ : nullptr; }

void Input::SetFocus(Handle<InputField> field) {
    if (focus_ && focus_ != field)
        focus_->SetComposition({});
    focus_ = field;
}

void Input::Deliver(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::Press:
        position_ = event.position;
        Press();
        break;
    case InputEvent::Kind::Move:
        Move(event.position);
        break;
    case InputEvent::Kind::Release:
        Move(event.position);
        Release();
        break;
    case InputEvent::Kind::Wheel:
        Wheel(event.wheel);
        break;
    case InputEvent::Kind::Back:
        frame_.back = true;
        break;
    case InputEvent::Kind::KeyUp:
        if (!Focus())
            frame_.keyUp = event.text;
        break;
    default:
        Type(event);
    }
}

void Input::Press() {
    frame_.wentDown = true;
    if (grip_.control)
        grip_.control->SetHeld(false);
    const Handle<Node> node = TopNodeAt(position_);
    grip_ = {position_, node ? node->Get<Control>() : nullptr, ListAround(node)};
    if (grip_.control.Get() != focus_.Get())
        SetFocus(nullptr);
    if (grip_.list)
        grip_.list->Glide(0);
    if (!grip_.control || !grip_.control->IsEnabled())
        return;
    grip_.control->SetHeld(true);
    if (grip_.control->TakesDrags()) {
        grip_.list = nullptr;
        grip_.control->DragTo(position_);
    }
}

void Input::Move(Vec2 position) {
    const float rise = position_.y - position.y;
    position_ = position;
    grip_.dragged = grip_.dragged || std::hypot(position.x - grip_.start.x, position.y - grip_.start.y) > dragThreshold;
    if (grip_.control && grip_.control->IsEnabled() && grip_.control->TakesDrags())
        grip_.control->DragTo(position);
    if (!grip_.list || !grip_.dragged)
        return;
    if (const Handle<Control> control = std::exchange(grip_.control, nullptr))
        control->SetHeld(false);
    grip_.list->ScrollTo(grip_.list->Offset() + rise);
    frame_.scrolled += rise;
}

void Input::Release() {
    frame_.wentUp = true;
    const Grip grip = std::exchange(grip_, {});
    if (grip.list && grip.dragged)
        grip.list->Glide(grip.speed);
    if (!grip.control)
        return;
    grip.control->SetHeld(false);
    // A button may move under a resting finger, as it does while its window pops in.
    const Handle<Node> under = TopNodeAt(grip.dragged ? position_ : grip.control->GetNode().CanvasRect().Centre());
    if (under.Get() == &grip.control->GetNode() || TopNodeAt(position_).Get() == &grip.control->GetNode())
        Click(*grip.control);
}

void Input::Wheel(float notches) const {
    if (const Handle<ScrollView> list = ListAround(TopNodeAt(position_)))
        list->ScrollTo(list->Offset() - notches * unitsPerNotch);
}

void Input::Type(const InputEvent& event) {
    const Handle<InputField> field = Focus();
    if (!field)
        return;
    if (event.kind == InputEvent::Kind::Text)
        field->Insert(event.text);
    else if (event.kind == InputEvent::Kind::Composition)
        field->SetComposition(event.text);
    else if (event.kind == InputEvent::Kind::Backspace)
        field->Backspace();
    else
        SetFocus(nullptr);
}

Input& TheInput() { return Runtime::Current().GetInput(); }

} // namespace ink
