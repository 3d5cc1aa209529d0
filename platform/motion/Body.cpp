/*
 * Moves its node once per motion step from a velocity that gravity, drag and impulses change.
 */
#include "platform/motion/Body.h"

#include "platform/scene/ComponentCatalog.h"

namespace ink {

void Body::Describe(TypeBuilder<Body>& type) {
    type.Value("velocity", &Body::velocity)
        .Value("mass", &Body::mass)
        .Value("gravityScale", &Body::gravityScale)
        .Value("drag", &Body::drag);
}

void Body::OnMotion() {
    constexpr Vec2 gravity{0, -9.81F};
    // Dividing by 1 + drag * frameTime means a large positive drag slows the body but never
    // reverses it: a product of 1 halves the velocity. The position then uses the new velocity.
    velocity = (velocity + gravity * (gravityScale * frameTime)) * (1 / (1 + drag * frameTime));
    GetNode().SetWorldPosition(GetNode().WorldPosition() + velocity * frameTime);
}

void Body::AddImpulse(Vec2 impulse) { velocity = velocity + impulse * (1 / mass); }

} // namespace ink
