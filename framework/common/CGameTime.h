#pragma once

#include <chrono>
#include <cstdint>

#include "platform/scene/Statics.h"

namespace ink {

/// The device's time, as opposed to the game's clock.
class CGameTime {
public:
    static CGameTime& Instance() { return Singleton<CGameTime>(); }

    /// Unix time in seconds, a half going to the even second.
    std::int64_t GetTimeStamp() const;
    std::int64_t GetTimeStampMiliSecond() const;
    /// The seconds from now until 23:59:59, local time, of the day of `date`; negative once that has passed.
    std::int64_t GetTo24TimeStamp(std::chrono::local_seconds date) const;
    /// The same for the UTC day of a Unix time.
    std::int64_t GetTo24TimeStampByTimeStamp(std::int64_t timeStamp) const;
};

} // namespace ink
