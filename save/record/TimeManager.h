#pragma once

#include <cstdint>

#include "platform/scene/Statics.h"

namespace ink {

/// Keeps in the record the moment at which rewarded videos were stopped for the day, in Unix seconds.
class TimeManager {
public:
    static TimeManager& Instance() { return Singleton<TimeManager>(); }

    void SetADRewardTime(std::int64_t timeStamp);
    /// 0 without a record.
    std::int64_t GetADRewardTime() const;
};

} // namespace ink
