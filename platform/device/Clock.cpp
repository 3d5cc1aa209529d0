/*
 * Tells the time from the system clock or from counted frames, with the shift that MoveForward
 * gathers added to either.
 */
#include "platform/device/Clock.h"

#include <chrono>
#include <ctime>

#include "platform/base/Numbers.h"
#include "platform/scene/Routine.h"

namespace ink {

std::int64_t Clock::UnixMilliseconds() const {
    // Multiplying before dividing keeps the rounding from adding up over frames: one frame gives
    // 16 ms, three give exactly 50.
    if (simulated_)
        return SaturatingAdd(simulated_->start + frames_ * 1000 / framesPerSecond, shift_);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return SaturatingAdd<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count(), shift_);
}

int Clock::UtcOffsetSeconds() const {
    if (simulated_)
        return simulated_->utcOffset;
    const std::time_t now = UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

void Clock::MoveForward(std::int64_t milliseconds) { shift_ = SaturatingAdd(shift_, milliseconds); }

} // namespace ink
