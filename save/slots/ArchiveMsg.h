#pragma once

#include <cstdint>
#include <string>

namespace ink {

/// What the slot list shows of a used slot.
struct ArchiveMsg {
    std::string roleName;
    /// Only shown, never parsed.
    std::string saveTime;
    /// The slot's number again, so 0 marks the automatic slot.
    int isAutomatic = 0;
    int archiveNum = 0;
    std::int64_t roleMoney = 0;
};

} // namespace ink
