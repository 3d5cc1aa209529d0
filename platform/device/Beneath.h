#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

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

/// A path below a folder, taken as the folder that holds its last name, reached as OpenBeneath does, and that name.
/// An empty name stands for the folder itself.
struct Place {
    FileDescriptor folder;
    std::string name;
};

/// Where the path leads, or nothing, with errno set, when that cannot be reached without a link or outside the folder.
std::optional<Place> Reach(int folder, const Path& relative);

/// What an entry's mode says that it is, a link taken as itself.
EntryKind KindOfMode(mode_t mode);

/// What stands at the path below the folder; "." is the folder itself. What cannot be reached without a link on the
/// way, or outside the folder, is not there.
EntryKind KindBeneath(int folder, const Path& relative);

/// Asks once, on the folder that the game holds, whether the system opens a path beneath a folder in one step, and
/// keeps every later OpenBeneath to the way that works. A sandbox may refuse that call, or an older system its flags,
/// while a plain open of the same name works: then every open goes one name at a time. Logs the way chosen and why.
void ChooseResolution(int folder);

/// What stands on the way to a path beneath the folder and keeps the game from it: a link, or something that is no
/// folder where the path goes on or where a folder is wanted.
struct Obstacle {
    /// Below the folder, as the path names it.
    Path relative;
    bool isLink = false;
    /// Where the link points, as it is written.
    Path target;
};

/// The first obstacle on the way, looked for one name at a time without following any link; nothing when the way is
/// clear as far as it exists. With `wantsFolder`, the last name must be a folder too.
std::optional<Obstacle> FindObstacle(int folder, const Path& relative, bool wantsFolder);

} // namespace ink
