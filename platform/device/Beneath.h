#pragma once

#include "platform/device/Files.h"

namespace ink {

/// How a path below an open folder is followed: by the system in one step, or one name at a time from the folder.
enum class Resolution {
    /// In one step where the system can, and otherwise one name at a time.
    System,
    NameByName
};

/// Opens the path, relative to the folder, with no link followed at any step and nothing outside the folder reached;
/// "." is the folder itself. An absolute path, or one that climbs out with "..", is refused. -1 with errno set when
/// that fails.
int OpenBeneath(int folder, const Path& relative, int flags, Resolution resolution = Resolution::System);

} // namespace ink
