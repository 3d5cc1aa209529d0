#pragma once

namespace ink {

enum class RoleType { Working, Rest, Sleep };

/// What the author is doing, with the energy and inspiration that an hour of it brings.
struct RoleMod {
    RoleType type = RoleType::Rest;
    int enegy = 0;
    int light = 0;
};

} // namespace ink
