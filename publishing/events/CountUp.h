#pragma once

#include <algorithm>

#include "platform/scene/Routine.h"

namespace ink {

/// The ten seconds in which a card's figure runs up to its result.
class CountUp {
public:
    void Advance() { progress_ += frameTime * progressPerSecond; }
    bool IsOver() const { return progress_ >= 1; }
    float Between(float from, float to) const { return from + (to - from) * std::min(progress_, 1.0F); }

private:
    static constexpr float progressPerSecond = 0.1F;

    float progress_ = 0;
};

} // namespace ink
