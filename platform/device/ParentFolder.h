#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "platform/device/Files.h"

namespace ink {

class FolderLock;

/// The folder that holds a locked folder, for what stands in it beside that one. It is reached from the locked folder
/// itself, never by its path, and every path below it is followed with no link at any step: a link is taken as itself,
/// never as what it points to, so nothing that one leads to is read or removed. It reads and removes regular files,
/// and changes nothing else. Every operation that fails throws a FileError.
class ParentFolder {
public:
    /// The folder that holds the lock's folder now, or nothing when that one lies in no other, as the root does.
    static std::optional<ParentFolder> Of(const FolderLock& lock);

    /// Its path, for messages.
    Path PathOf(const Path& relative) const { return path_ / relative; }
    /// What stands at the path below it. What cannot be reached without a link on the way is not there.
    EntryKind KindOf(const Path& relative) const;
    /// The regular file at the path itself, of no more than `limit` bytes, which it refuses before reading any.
    std::string ReadOwnFileUpTo(const Path& relative, std::size_t limit) const;
    /// Removes the regular file at the path. One that is not there is no failure; anything else there is refused.
    void RemoveFile(const Path& relative) const;
    /// Waits until the entries of the folder at the path are on the disk.
    void Flush(const Path& relative) const;

private:
    ParentFolder(Path path, FileDescriptor folder) : path_(std::move(path)), folder_(std::move(folder)) {}

    Path path_;
    FileDescriptor folder_;
};

} // namespace ink
