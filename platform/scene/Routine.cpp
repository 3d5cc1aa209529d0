#include "platform/scene/Routine.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace ink {

int FramesIn(float seconds) {
    // 0.1F is a hair more than a tenth, and must not cost a seventh frame.
    constexpr double tolerance = 1e-3;
    return std::max(1, TruncateToInt(std::ceil(static_cast<double>(seconds) * framesPerSecond - tolerance)));
}

Routine::~Routine() {
    if (frame_)
        frame_.destroy();
}

int Routine::Resume() {
    frame_.resume();
    if (frame_.promise().failure)
        std::rethrow_exception(frame_.promise().failure);
    return frame_.done() ? 0 : frame_.promise().framesToWait;
}

} // namespace ink
