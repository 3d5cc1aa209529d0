#pragma once

#include <memory>

#include "platform/device/Files.h"

namespace ink {

/// Another game holds the data folder, so this one must not change it.
class FolderInUse : public FileError {
public:
    using FileError::FileError;
};

/// Keeps every other game out of a data folder for as long as it lives. The lock is the system's own, on the folder
/// itself, so no file in it can be removed or replaced to let another game in, and it ends with the process however
/// that ends. Its copies are the same lock.
class FolderLock {
public:
    /// Takes the folder, which must exist, without writing to it. Throws a FatalError that names the folder when
    /// another game holds it.
    explicit FolderLock(const Path& folder);

    const Path& Folder() const;
    /// Whether a change at the path is a change in the folder.
    bool Covers(const Path& path) const;
    /// Whether the folder at its path is the one held. Allocates nothing, so a signal handler may ask.
    bool IsHeldAtItsPath() const noexcept;
    /// Before the folder is changed. Should the folder at its path be another one than the folder held, as when the
    /// folder was removed or moved away while the game ran, a game started since may have taken it: that folder is
    /// taken in turn, or a FolderInUse is thrown.
    void Confirm();

private:
    struct Held;

    std::shared_ptr<Held> held_;
};

} // namespace ink
