/*
 * Animates one mouse by changing the height of its node, and destroys the node at the end.
 * Activation starts the rise and fall; a hit scores, replaces that routine with a short pause at
 * full height, and then removes the mouse.
 */
#include "services/minigames/Mouse.h"

#include "platform/scene/ComponentCatalog.h"
#include "services/minigames/BiteMouse.h"

namespace ink {
namespace {

constexpr float riseSeconds = 1;
constexpr float reelSeconds = 0.3F;

} // namespace

void Mouse::Describe(TypeBuilder<Mouse>& type) { type.Link("hited", &Mouse::hited).Operation("Hit", &Mouse::Hit); }

void Mouse::OnActivate() {
    // Kept because each share is taken of the full height, not of the height last shown.
    fullSize_ = GetNode().Size();
    lookOut_ = StartRoutine(LookOut());
}

void Mouse::Hit() {
    GetNode().GetAbove<BiteMouse>()->Score();
    // Otherwise the first routine would go on shrinking the mouse that was hit.
    StopRoutine(lookOut_);
    ShowShare(1);
    hited->SetActive(true);
    StartRoutine(Reel());
}

Routine Mouse::LookOut() {
    const int half = FramesIn(riseSeconds);
    // If half were 60, frame -60 would show nothing, frame -30 three quarters, and frame 0 the
    // whole mouse.
    for (int frame = -half; frame < half; ++frame) {
        // An arch: quick near the ground, and lingering at the top.
        const float fromTop = static_cast<float>(frame) / static_cast<float>(half);
        ShowShare(1 - fromTop * fromTop);
        co_await NextFrame();
    }
    GetNode().Destroy();
}

Routine Mouse::Reel() {
    co_await Seconds(reelSeconds);
    GetNode().Destroy();
}

void Mouse::ShowShare(float share) { GetNode().SetSize({fullSize_.x, fullSize_.y * share}); }

} // namespace ink
