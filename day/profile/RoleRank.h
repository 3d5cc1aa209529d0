#pragma once

#include <cstdint>
#include <string>

namespace ink {

/// One row of the wealth list.
struct RoleRank {
    std::string Name;
    std::int64_t Money = 0;
};

} // namespace ink
