#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace ink {

/// One mouse of BiteMouse. It rises from its hole for a second and sinks for another, unless it is hit.
class Mouse : public Component {
public:
    static void Describe(TypeBuilder<Mouse>& type);
    void OnActivate() override;

    /// Scores, also when it has been hit already.
    void Hit();

private:
    Routine LookOut();
    Routine Reel();
    void ShowShare(float share);

    Handle<Node> hited;
    Vec2 fullSize_;
    RoutineId lookOut_ = 0;
};

} // namespace ink
