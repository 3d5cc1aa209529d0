#pragma once

#include "platform/scene/Component.h"

namespace ink {

/// Logs where its node is in the world, and whenever it touches an edge of the screen.
class TestCode : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float leftBorder = 0;
    float rightBorder = 0;
    float topBorder = 0;
    float downBorder = 0;
    float width = 0;
    float height = 0;
};

} // namespace ink
