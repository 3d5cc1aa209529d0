#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace ink {

/// Lets its node fly under gravity, in world units. Bodies do not collide.
class Body : public Component {
public:
    static void Describe(TypeBuilder<Body>& type);
    void OnMotion() override;

    void AddImpulse(Vec2 impulse);
    /// A force that acts for one frame.
    void AddForce(Vec2 force) { AddImpulse(force * frameTime); }

    /// In world units a second.
    Vec2 velocity;
    float mass = 1;
    float gravityScale = 1;
    /// The share of the velocity that is lost in a second.
    float drag = 0;
};

} // namespace ink
