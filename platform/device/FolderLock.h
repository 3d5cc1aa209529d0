#pragma once

#include "platform/device/Files.h"

namespace ink {

/// Another game holds the data folder, so this one must not change it.
class FolderInUse : public FileError {
public:
    using FileError::FileError;
};

/// Keeps every other game out of a data folder for as long as it lives. The lock is the system's own, on a file that
/// stays open, so it ends with the process however that ends; the file itself stays behind and holds nothing.
class FolderLock {
public:
    static constexpr const char* fileName = "game.lock";

    /// Takes the folder, which must exist, without writing to it unless the lock's file is missing. Throws a
    /// FatalError that names the folder when another game holds it.
    explicit FolderLock(const Path& folder);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) = delete;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Before the folder is changed. Should the lock's file have been removed or replaced, a game started since may
    /// have taken the folder: the lock is taken anew, or a FolderInUse is thrown.
    void Confirm();

private:
    Path file_;
    int descriptor_ = -1;
};

} // namespace ink
