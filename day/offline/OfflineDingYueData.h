#pragma once

#include <cstdint>

namespace ink {

/// The result of an offline-income calculation.
struct OfflineDingYueData {
    std::int64_t totalEarn = 0;
    std::int64_t minute = 0;
    /// The server's time in Unix seconds, or -1 when it failed.
    std::int64_t nowTimeStamp = 0;
};

} // namespace ink
