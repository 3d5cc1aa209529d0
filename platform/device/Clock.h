#pragma once

#include <cstdint>
#include <optional>

namespace ink {

/// The wall clock: the device's own, or a simulated one that moves a sixtieth of a second with every frame.
class Clock {
public:
    Clock() = default;
    Clock(std::int64_t simulatedStartMilliseconds, int utcOffsetSeconds)
        : simulated_(Simulated{simulatedStartMilliseconds, utcOffsetSeconds}) {}

    std::int64_t UnixMilliseconds() const;
    /// How far local time is ahead of UTC.
    int UtcOffsetSeconds() const;

    void MoveForward(std::int64_t milliseconds);
    void CountFrame() { ++frames_; }

private:
    struct Simulated {
        std::int64_t start;
        int utcOffset;
    };

    std::optional<Simulated> simulated_;
    std::int64_t frames_ = 0;
    std::int64_t shift_ = 0;
};

} // namespace ink
