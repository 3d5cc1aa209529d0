#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace ink {

class Control;

struct InputEvent {
    enum class Kind { Press, Move, Release, Wheel, Text, Composition, Backspace, Enter, Back, KeyUp };

    Kind kind = Kind::Move;
    /// In canvas units.
    Vec2 position{};
    /// Notches of the wheel; positive scrolls towards the top.
    float wheel = 0;
    /// What was typed, or the name of the key that went up.
    std::string text{};
};

/// Hands the player's pointer and keys to the controls, at the start of each frame.
class Input {
public:
    void Post(InputEvent event) { queue_.push_back(std::move(event)); }
    void Dispatch();

    Vec2 PointerPosition() const { return position_; }
    bool PointerWentDown() const { return frame_.wentDown; }
    bool PointerWentUp() const { return frame_.wentUp; }
    bool BackWentDown() const { return frame_.back; }
    /// A letter key is named by its capital.
    bool KeyWentUp(std::string_view key) const { return frame_.keyUp == key; }

    /// Whether one of the node's components acts on a tap.
    static bool TakesTaps(const Node& node);
    /// Where a tap reaches the node: one that takes taps and is drawn small is hit as if it were a fingertip's size.
    static Rect HitArea(const Node& node, const Placement& placement);
    /// The nodes that stop the pointer at a point, topmost first.
    static std::vector<Handle<Node>> NodesAt(Vec2 point);
    /// Clicks a control, unless one has been clicked in this frame already: one tap never presses two things.
    void Click(Control& control);

    /// The field that typing goes to.
    Handle<InputField> Focus() const;
    void SetFocus(Handle<InputField> field);

private:
    struct ThisFrame {
        bool wentDown = false;
        bool wentUp = false;
        bool back = false;
        bool clicked = false;
        float scrolled = 0;
        std::string keyUp;
    };

    /// What the pointer has hold of between going down and going up.
    struct Grip {
        Vec2 start;
        Handle<Control> control;
        Handle<ScrollView> list;
        bool dragged = false;
        float speed = 0;
    };

    void Deliver(const InputEvent& event);
    void Press();
    void Move(Vec2 position);
    void Release();
    void Wheel(float notches) const;
    void Type(const InputEvent& event);

    std::deque<InputEvent> queue_;
    Vec2 position_;
    ThisFrame frame_;
    Grip grip_;
    Handle<InputField> focus_;
};

Input& TheInput();

} // namespace ink
