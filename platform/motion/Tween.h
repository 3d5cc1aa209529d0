#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/scene/Handle.h"

namespace ink {

class Graphic;
class Node;

enum class Ease { Linear, OutQuad, InOutSine };

/// A value that moves to a target over time. It ends with its owner, and gives way to a newer tween of the same
/// property of the same owner; in both cases its completion does not run.
class Tween {
public:
    Tween& Eased(Ease ease);
    Tween& Then(std::function<void()> completion);

private:
    friend class Tweens;

    Object::Id owner_;
    int property_ = 0;
    int frames_ = 1;
    int elapsed_ = 0;
    Ease ease_ = Ease::OutQuad;
    bool over_ = false;
    std::function<void(float)> apply_;
    std::function<void()> completion_;
};

/// The running tweens of a runtime.
class Tweens {
public:
    enum class Property { Scale, Position, Alpha, Opacity };

    /// `apply` receives the eased progress, from 0 to 1.
    Tween& Start(const Object& owner, Property property, float seconds, std::function<void(float)> apply);
    /// Ends the owner's tweens where they are.
    void Stop(const Object& owner);
    void Advance();

private:
    std::vector<std::unique_ptr<Tween>> running_;
};

Tween& TweenScale(Node& node, float scale, float seconds);
Tween& TweenLocalPosition(Node& node, Vec2 position, float seconds);
Tween& TweenWorldPosition(Node& node, Vec2 position, float seconds);
/// Fades the alpha of the graphic's colour.
Tween& TweenAlpha(Graphic& graphic, float alpha, float seconds);
/// Fades the graphic's opacity evenly, leaving its colour alone.
Tween& CrossFade(Graphic& graphic, float opacity, float seconds);
void StopTweens(const Object& owner);

} // namespace ink
