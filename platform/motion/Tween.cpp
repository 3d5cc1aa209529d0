/*
 * Changes properties of nodes and graphics step by step. The free functions read the present value
 * as the starting point and register a setter with the runtime's Tweens, whose Advance counts
 * frames, eases the progress and applies it. Start and Stop only mark a tween as over; Advance is
 * what removes it from the list.
 */
#include "platform/motion/Tween.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Runtime.h"
#include "platform/ui/Graphic.h"

namespace ink {
namespace {

float Apply(Ease ease, float time) {
    switch (ease) {
    case Ease::OutQuad:
        // Quick at first, then slowing: half the time gives 0.5 * 1.5 = 0.75 of the way.
        return time * (2 - time);
    case Ease::InOutSine:
        // Slow at both ends: a quarter of the time gives about 0.15 of the way, half gives 0.5.
        return (1 - std::cos(time * std::numbers::pi_v<float>)) / 2;
    case Ease::Linear:
        break;
    }
    return time;
}

float Mix(float from, float to, float progress) { return std::lerp(from, to, progress); }

Vec2 Mix(Vec2 from, Vec2 to, float progress) { return {Mix(from.x, to.x, progress), Mix(from.y, to.y, progress)}; }

template <class Owner, class Value>
Tween& Between(Owner& owner, Tweens::Property property, void (Owner::*set)(Value), Value from, Value to,
               float seconds) {
    // The lambda holds the owner by reference, so it must not run once the owner is gone; Advance
    // tests IsAlive before it applies anything.
    return Runtime::Current().GetTweens().Start(
        owner, property, seconds, [&owner, set, from, to](float progress) { (owner.*set)(Mix(from, to, progress)); });
}

} // namespace

Tween& Tween::Eased(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::Then(std::function<void()> completion) {
    completion_ = std::move(completion);
    return *this;
}

Tween& Tweens::Start(const Object& owner, Property property, float seconds, std::function<void(float)> apply) {
    // Older tweens are marked, not erased, because a completion may call Start while Advance is
    // walking the list by index.
    for (const auto& older : running_)
        if (older->owner_ == owner.GetId() && older->property_ == static_cast<int>(property))
            older->over_ = true;
    // Each tween has its own allocation, so this reference survives growth of the list. It lasts
    // until Advance erases the tween, so Eased and Then should be chained at once.
    Tween& tween = *running_.emplace_back(std::make_unique<Tween>());
    tween.owner_ = owner.GetId();
    tween.property_ = static_cast<int>(property);
    tween.frames_ = FramesIn(seconds);
    tween.apply_ = std::move(apply);
    return tween;
}

void Tweens::Stop(const Object& owner) {
    for (const auto& tween : running_)
        if (tween->owner_ == owner.GetId())
            tween->over_ = true;
}

void Tweens::Advance() {
    // A completion may start a tween, which grows the list and makes its first move in the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        Tween& tween = *running_[i];
        tween.over_ = tween.over_ || !tween.owner_.IsAlive();
        // This also skips a tween that an earlier completion in the same pass has stopped or
        // replaced.
        if (tween.over_)
            continue;
        // With 4 frames the times are 0.25, 0.5, 0.75 and 1. The last step passes exactly 1
        // instead of an eased value, so rounding cannot leave the property short of its target.
        tween.over_ = ++tween.elapsed_ >= tween.frames_;
        const float time = static_cast<float>(tween.elapsed_) / static_cast<float>(tween.frames_);
        tween.apply_(tween.over_ ? 1 : Apply(tween.ease_, time));
        if (tween.over_ && tween.completion_)
            Guarded(tween.completion_);
    }
    std::erase_if(running_, [](const auto& tween) { return tween->over_; });
}

Tween& TweenScale(Node& node, float scale, float seconds) {
    return Between(node, Tweens::Property::Scale, &Node::SetScale, node.Scale().x, scale, seconds);
}

Tween& TweenLocalPosition(Node& node, Vec2 position, float seconds) {
    return Between(node, Tweens::Property::Position, &Node::SetLocalPosition, node.LocalPosition(), position, seconds);
}

Tween& TweenWorldPosition(Node& node, Vec2 position, float seconds) {
    // Shares Property::Position with the local variant, so starting either one ends the other on
    // the same node.
    return Between(node, Tweens::Property::Position, &Node::SetWorldPosition, node.WorldPosition(), position, seconds);
}

Tween& TweenAlpha(Graphic& graphic, float alpha, float seconds) {
    return Between(graphic, Tweens::Property::Alpha, &Graphic::SetAlpha, graphic.Alpha(), alpha, seconds);
}

Tween& CrossFade(Graphic& graphic, float opacity, float seconds) {
    // Replaces the default OutQuad, which would make the fade uneven.
    return Between(graphic, Tweens::Property::Opacity, &Graphic::SetOpacity, graphic.Opacity(), opacity, seconds)
        .Eased(Ease::Linear);
}

void StopTweens(const Object& owner) { Runtime::Current().GetTweens().Stop(owner); }

} // namespace ink
