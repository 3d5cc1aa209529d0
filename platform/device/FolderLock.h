#pragma once

#include <memory>

#include "platform/device/Files.h"

namespace ink {

/// Another game holds the data folder, or the folder at its path is no longer the one that a change began in, so this
/// one must not change it.
class FolderInUse : public FileError {
public:
    using FileError::FileError;
};

/// The folder at the data folder's path is no longer the one held, and this game cannot go on in it: a change was under
/// way when it was exchanged, or the folder there now cannot be taken.
class FolderReplaced : public FolderInUse {
public:
    using FolderInUse::FolderInUse;
};

/// Keeps every other game out of a data folder for as long as it lives. The lock is the system's own, on the folder
/// itself, so no file in it can be removed or replaced to let another game in, and it ends with the process however
/// that ends. Its copies are the same lock.
class FolderLock {
    struct Held;

public:
    /// Takes the folder, which must exist, without writing to it. Throws a FatalError that names the folder when
    /// another game holds it.
    explicit FolderLock(const Path& folder);

    const Path& Folder() const;
    /// Whether a change at the path is a change in the folder.
    bool Covers(const Path& path) const;
    /// Whether the folder at its path is the one held. Allocates nothing, so a signal handler may ask.
    bool IsHeldAtItsPath() const noexcept;
    /// The open folder itself, through which every path below it is reached. Allocates nothing.
    int Descriptor() const noexcept;
    /// Before the folder is changed. Should the folder at its path be another one than the folder held, as when the
    /// folder was removed or moved away while the game ran, a game started since may have taken it: that folder is
    /// taken in turn, or a FolderInUse is thrown: a FolderReplaced when that folder cannot be taken for another
    /// reason than a game that holds it. While a Work is under way, no other folder is taken: the change is refused
    /// with a FolderReplaced instead.
    void Confirm();

    /// A change of several steps, such as a save, which goes to one folder from its first step to its last. It
    /// confirms the folder when it begins, so the folder held is then the one at the path, and for as long as it
    /// lives the folder held is never exchanged: each of its steps lands in that folder or is refused.
    class Work {
    public:
        explicit Work(FolderLock& lock);
        Work(const Work&) = delete;
        Work& operator=(const Work&) = delete;
        ~Work();

    private:
        std::shared_ptr<Held> held_;
    };

private:
    std::shared_ptr<Held> held_;
};

} // namespace ink
