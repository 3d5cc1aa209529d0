#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Files.h"
#include "platform/scene/Node.h"

namespace ink {

class Application;
class Offscreen;

/// A player without a window: looks at the screen, taps, drags and types. It reaches the game through input alone.
class Driver {
public:
    /// What was asked for cannot be done, such as tapping something that is covered.
    class Refusal : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// A node on the screen that has a text or takes taps.
    struct Seen {
        Handle<Node> node;
        std::string text;
        Rect rect;
        bool tappable = false;
        /// The text sticks out of its rectangle.
        bool overflows = false;
        /// The size at which the text is drawn on the canvas.
        float textSize = 0;
        /// Where a tap reaches the node, less what the lists and clips around it hide, and whether they hide none.
        Rect hitArea;
        bool hitAreaShown = false;
    };

    explicit Driver(Application& game);
    ~Driver();

    void Frames(int count);
    /// In draw order.
    std::vector<Seen> Look();

    /// The topmost active node whose path ends in the whole names of `path`.
    Handle<Node> Find(std::string_view path);
    /// The topmost label that reads exactly `text`; one that a tap would reach is preferred.
    Handle<Node> FindText(std::string_view text);
    /// Whether a tap at the node's centre would land on it, on a part of it, or on the control that it is part of.
    static bool CanReach(const Node& node);
    static bool CanReach(const Node& node, Vec2 point);

    /// Scrolls the node into view, presses, releases and lets two frames pass.
    void Tap(Node& node);
    void Tap(std::string_view path);
    void TapText(std::string_view text);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Type(std::string text);
    void Back();

    /// Writes the screen as a PNG of 540 x 960 times `scale`.
    void Shot(const Path& file, int scale = 1);

private:
    Application& game_;
    std::unique_ptr<Offscreen> screen_;
    int screenScale_ = 0;
};

} // namespace ink
