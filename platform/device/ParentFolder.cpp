/*
 * Works on the folder above a locked one through an open descriptor, which Of obtains from the
 * lock and the other methods resolve their relative paths against. The stored path only names
 * things in messages. System failures become a FileError carrying the errno code, while an entry
 * of the wrong kind gives one without a code.
 */
#include "platform/device/ParentFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/device/Beneath.h"
#include "platform/device/FolderLock.h"

namespace ink {
namespace {

[[noreturn]] void Fail(const char* action, const Path& path) {
    // errno is copied first, because formatting the message may overwrite it.
    const std::error_code error(errno, std::generic_category());
    throw FileError(fmt::format("cannot {} {}: {}", action, path.string(), error.message()), error);
}

[[noreturn]] void FailAsNoFile(const char* action, const Path& path) {
    throw FileError(fmt::format("cannot {} {}: it is not a regular file", action, path.string()));
}

} // namespace

std::optional<ParentFolder> ParentFolder::Of(const FolderLock& lock) {
    const Path path = lock.Folder().parent_path();
    // Its own "..", which the system keeps, leads to the folder that holds it wherever it has been moved, and is no
    // link that anyone could plant.
    FileDescriptor folder(openat(lock.Descriptor(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat above {};
    struct stat held {};
    if (folder.Get() < 0 || fstat(folder.Get(), &above) != 0 || fstat(lock.Descriptor(), &held) != 0)
        Fail("open", path);
    // At the root, ".." is the folder itself, so device and inode both match and there is no
    // parent to return.
    if (above.st_dev == held.st_dev && above.st_ino == held.st_ino)
        return std::nullopt;
    return ParentFolder(path, std::move(folder));
}

EntryKind ParentFolder::KindOf(const Path& relative) const { return KindBeneath(folder_.Get(), relative); }

std::string ParentFolder::ReadOwnFileUpTo(const Path& relative, std::size_t limit) const {
    const Path path = PathOf(relative);
    // The look first spares a device the open, and the one after the open covers a swap in between.
    if (const EntryKind kind = KindOf(relative); kind != EntryKind::File) {
        if (kind != EntryKind::None)
            FailAsNoFile("read", path);
        // KindOf answers None instead of leaving an error for Fail to read, so errno is set to
        // make this the usual "no such file" failure.
        errno = ENOENT;
        Fail("read", path);
    }
    const FileDescriptor file(OpenBeneath(folder_.Get(), relative, O_RDONLY));
    if (file.Get() < 0)
        Fail("read", path);
    return ReadOpenFile(file.Get(), path, limit);
}

void ParentFolder::RemoveFile(const Path& relative) const {
    const Path path = PathOf(relative);
    const std::optional<Place> place = Reach(folder_.Get(), relative);
    if (!place)
        Fail("remove", path);
    struct stat status {};
    // Without AT_SYMLINK_NOFOLLOW a link to a regular file would pass the test below; this way the
    // link itself is examined and refused.
    if (fstatat(place->folder.Get(), place->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return;
        Fail("remove", path);
    }
    if (!S_ISREG(status.st_mode))
        FailAsNoFile("remove", path);
    // The file may vanish between the look and the removal. ENOENT then means the wanted state is
    // already reached.
    if (unlinkat(place->folder.Get(), place->name.c_str(), 0) != 0 && errno != ENOENT)
        Fail("remove", path);
}

void ParentFolder::Flush(const Path& relative) const {
    // The folder is opened anew for reading even for the parent itself, since fsync does not
    // accept an O_PATH descriptor such as folder_.
    const FileDescriptor folder(OpenBeneath(folder_.Get(), relative, O_RDONLY | O_DIRECTORY));
    if (folder.Get() < 0 || fsync(folder.Get()) != 0)
        Fail("flush", PathOf(relative));
}

} // namespace ink
