/*
 * Logs the corners of its node once, then in each frame the screen edges that the node reaches.
 * The edges are measured in the first frame only, so they hold while the view stays as it was.
 */
#include "services/dev/TestCode.h"

#include "platform/device/Log.h"
#include "platform/scene/Node.h"

namespace ink {

void TestCode::OnFirstFrame() {
    const Vec2 bottomLeft = ViewportToWorld({0, 0});
    const Vec2 topRight = ViewportToWorld({1, 1});
    leftBorder = bottomLeft.x;
    rightBorder = topRight.x;
    topBorder = topRight.y;
    downBorder = bottomLeft.y;
    width = rightBorder - leftBorder;
    height = topBorder - downBorder;

    const auto [low, high] = GetNode().WorldBounds();
    // Clockwise from the bottom left.
    for (const Vec2 corner : {low, Vec2{low.x, high.y}, high, Vec2{high.x, low.y}})
        Log::Info("x={}y={}", corner.x, corner.y);
}

void TestCode::OnFrame() {
    const auto [low, high] = GetNode().WorldBounds();
    // Four separate tests, so a node in a corner logs two edges.
    if (high.y >= topBorder)
        Log::Info("到达上边界");
    if (low.y <= downBorder)
        Log::Info("到达下边界");
    if (low.x <= leftBorder)
        Log::Info("到达左边界");
    if (high.x >= rightBorder)
        Log::Info("到达右边界");
}

} // namespace ink
