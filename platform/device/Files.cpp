#include "platform/device/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <fmt/format.h>

#include "platform/device/Beneath.h"
#include "platform/device/FolderLock.h"

namespace ink {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

void Check(const std::error_code& error, const char* action, const Path& path) {
    if (error)
        throw FileError(std::string("cannot ") + action + ' ' + path.string() + ": " + error.message(), error);
}

/// The count that a system call returned; a call that a signal interrupted has moved no bytes.
std::size_t Checked(ssize_t result, const char* action, const Path& path) {
    if (result < 0 && errno != EINTR)
        Check(LastError(), action, path);
    return result < 0 ? 0 : static_cast<std::size_t>(result);
}

class OpenFile {
public:
    /// Never waits: a pipe or a device at the name could otherwise keep the game at the open.
    OpenFile(const Path& path, int flags, const char* action)
        : OpenFile(AT_FDCWD, path.string(), flags, path, action) {}
    /// The name in an open folder, or, with AT_FDCWD, the path.
    OpenFile(int folder, const std::string& name, int flags, const Path& path, const char* action)
        : path_(path), action_(action),
          descriptor_(openat(folder, name.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644)) {
        Checked(descriptor_.Get());
    }

    int Descriptor() const { return descriptor_.Get(); }
    FileDescriptor Release() { return std::move(descriptor_); }

    std::size_t Checked(ssize_t result) const { return ink::Checked(result, action_, path_); }

private:
    const Path& path_;
    const char* action_;
    FileDescriptor descriptor_;
};

/// Whatever else stands at the name, the game never put it there.
void RequireRegular(const struct stat& status, const Path& file) {
    if (S_ISLNK(status.st_mode))
        throw ForeignEntry("cannot read " + file.string() + ": it is a link", file,
                           std::make_error_code(std::errc::too_many_symbolic_link_levels));
    if (!S_ISREG(status.st_mode))
        throw ForeignEntry("cannot read " + file.string() + ": it is not a regular file", file);
}

/// No limit at all: a file too large for memory fails as it is read.
constexpr std::size_t noLimit = std::numeric_limits<std::size_t>::max();

/// A regular file, open for reading. A pipe or a device could keep the game waiting, or feed it forever: only regular
/// files are opened. The check before opening spares a device the open, and the one after it covers a swap in between.
FileDescriptor OpenRegular(const Path& file, int flags = 0) {
    struct stat status {};
    if (stat(file.c_str(), &status) == 0)
        RequireRegular(status, file);
    OpenFile opened(file, O_RDONLY | flags, "read");
    opened.Checked(fstat(opened.Descriptor(), &status));
    RequireRegular(status, file);
    return opened.Release();
}

std::string ReadRegular(const Path& file, int flags, std::size_t limit = noLimit) {
    return ReadOpenFile(OpenRegular(file, flags).Get(), file, limit);
}

/// Throws the FileError of the last failed call.
[[noreturn]] void Fail(const char* action, const Path& path) {
    const std::error_code error = errno != 0 ? LastError() : std::make_error_code(std::errc::io_error);
    throw FileError(std::string("cannot ") + action + ' ' + path.string() + ": " + error.message(), error);
}

/// Throws the FileError of the last failed call at a path below the held folder. Where something stands in the way,
/// such as a link, the error names it and where it stands, whichever way the path was followed.
[[noreturn]] void FailBeneath(const FolderLock& lock, const Path& relative, bool wantsFolder, const char* action,
                              const Path& full) {
    const int error = errno;
    if (error == ELOOP || error == ENOTDIR || error == EISDIR || error == EEXIST) {
        if (const std::optional<Obstacle> obstacle = FindObstacle(lock.Descriptor(), relative, wantsFolder)) {
            const Path at = lock.Folder() / obstacle->relative;
            const std::string what = obstacle->isLink
                                         ? fmt::format("{} is a link to {}, which the game does not follow",
                                                       at.string(), obstacle->target.string())
                                         : fmt::format("{} is not a folder", at.string());
            throw ForeignEntry(fmt::format("cannot {} {}: {}", action, full.string(), what), at,
                               std::make_error_code(obstacle->isLink ? std::errc::too_many_symbolic_link_levels
                                                                     : std::errc::not_a_directory));
        }
    }
    if (error == EISDIR)
        throw ForeignEntry(fmt::format("cannot {} {}: it is a folder", action, full.string()), full,
                           std::make_error_code(std::errc::is_a_directory));
    if (error == EEXIST)
        throw ForeignEntry(
            fmt::format("cannot {} {}: something else was put at its name meanwhile", action, full.string()), full,
            std::make_error_code(std::errc::file_exists));
    errno = error;
    Fail(action, full);
}

/// The same, but one that cannot be reached is a failure of the action.
Place Find(const FolderLock& lock, const Path& full, const Path& relative, const char* action) {
    std::optional<Place> place = Reach(lock.Descriptor(), relative);
    if (!place)
        FailBeneath(lock, relative.parent_path(), true, action, full);
    return std::move(*place);
}

/// The names in an open folder, which it takes.
std::vector<std::string> NamesIn(int folder, const Path& path) {
    DIR* const listing = fdopendir(folder);
    if (listing == nullptr) {
        close(folder);
        Fail("list", path);
    }
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = readdir(listing)) {
        if (const std::string_view name = entry->d_name; name != "." && name != "..")
            names.emplace_back(name);
        errno = 0;
    }
    const int error = errno;
    closedir(listing);
    if (error != 0) {
        errno = error;
        Fail("list", path);
    }
    return names;
}

/// Removes the name in the folder and, when it names a folder, everything in it first; a link is removed as itself.
void RemoveAt(int folder, const std::string& name, const Path& path) {
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return;
        Fail("remove", path);
    }
    if (S_ISDIR(status.st_mode)) {
        const int inner = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (inner < 0)
            Fail("remove", path);
        const FileDescriptor kept(dup(inner));
        for (const std::string& entry : NamesIn(inner, path))
            RemoveAt(kept.Get(), entry, path / entry);
    }
    if (unlinkat(folder, name.c_str(), S_ISDIR(status.st_mode) ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT)
        Fail("remove", path);
}

} // namespace

FileDescriptor::~FileDescriptor() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

std::string ReadOpenFile(int descriptor, const Path& file, std::size_t limit) {
    struct stat status {};
    Checked(fstat(descriptor, &status), "read", file);
    RequireRegular(status, file);
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > limit)
        throw FileTooLarge(file, size, limit);
    try {
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(size));
        // Not cleared: every byte of it that is used has been read first.
        std::array<char, 16384> block;
        while (const ssize_t count = read(descriptor, block.data(), block.size())) {
            bytes.append(block.data(), Checked(count, "read", file));
            // It may grow while it is read.
            if (bytes.size() > limit)
                throw FileTooLarge(file, bytes.size(), limit);
        }
        return bytes;
    } catch (const std::bad_alloc&) {
        throw FileError(
            fmt::format("cannot read {}: its {} bytes do not fit into the memory left", file.string(), size),
            std::make_error_code(std::errc::not_enough_memory));
    }
}

void Files::Replace(const Path& file, std::string_view bytes) {
    AsOneChange(file, [&] {
        const Path draft = file.string() + ".new";
        Write(draft, bytes);
        Flush(draft);
        Rename(draft, file);
        Flush(file.parent_path());
    });
}

Path Files::SetAside(const Path& file, std::string_view reason, const Path& as) {
    const Path& base = as.empty() ? file : as;
    Path aside = fmt::format("{}.{}", base.string(), reason);
    AsOneChange(file, [&] {
        for (int copy = 2; Exists(aside); ++copy)
            aside = fmt::format("{}.{}.{}", base.string(), reason, copy);
        Rename(file, aside);
        Flush(aside.parent_path());
    });
    return aside;
}

std::string InstalledFiles::Read(const Path& file) const { return ReadRegular(file, 0); }

FileDescriptor InstalledFiles::OpenToRead(const Path& file) const { return OpenRegular(file); }

DiskFiles::DiskFiles(const FolderLock& lock) : lock_(std::make_shared<FolderLock>(lock)) {}

EntryKind DiskFiles::KindOf(const Path& path) {
    if (const std::optional<Path> relative = Beneath(path))
        return KindBeneath(lock_->Descriptor(), *relative);
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return EntryKind::None;
    return KindOfMode(status.st_mode);
}

std::vector<Path> DiskFiles::List(const Path& folder) {
    std::vector<Path> entries;
    if (const std::optional<Path> relative = Beneath(folder)) {
        const int opened = OpenBeneath(lock_->Descriptor(), *relative, O_RDONLY | O_DIRECTORY);
        if (opened < 0)
            FailBeneath(*lock_, *relative, true, "list", folder);
        for (const std::string& name : NamesIn(opened, folder))
            entries.push_back(folder / name);
    } else {
        std::error_code error;
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error))
            entries.push_back(entry->path());
        Check(error, "list", folder);
    }
    std::ranges::sort(entries);
    return entries;
}

std::string DiskFiles::Read(const Path& file) {
    if (Beneath(file))
        return ReadOwnFile(file);
    return ReadRegular(file, 0);
}

std::string DiskFiles::ReadOwnFile(const Path& file) { return ReadOwnFileUpTo(file, noLimit); }

std::string DiskFiles::ReadOwnFileUpTo(const Path& file, std::size_t limit) {
    const std::optional<Path> relative = Beneath(file);
    if (!relative)
        return ReadRegular(file, O_NOFOLLOW, limit);
    const Place place = Find(*lock_, file, *relative, "read");
    if (place.name.empty()) {
        errno = EISDIR;
        Fail("read", file);
    }
    // The look first spares a device the open, and the one after the open covers a swap in between.
    if (struct stat status{}; fstatat(place.folder.Get(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        RequireRegular(status, file);
    const OpenFile opened(place.folder.Get(), place.name, O_RDONLY | O_NOFOLLOW, file, "read");
    return ReadOpenFile(opened.Descriptor(), file, limit);
}

void DiskFiles::Write(const Path& file, std::string_view bytes) {
    BeforeChanging(file);
    const std::optional<Path> relative = Beneath(file);
    const std::optional<Place> place =
        relative ? std::optional<Place>(Find(*lock_, file, *relative, "write")) : std::nullopt;
    const int folder = place ? place->folder.Get() : AT_FDCWD;
    const std::string name = place ? place->name : file.string();
    if (name.empty()) {
        errno = EISDIR;
        Fail("write", file);
    }
    // A link at the name is removed, not followed, and nothing planted there between the two steps is opened.
    if (unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) {
        if (relative)
            FailBeneath(*lock_, *relative, false, "write", file);
        Fail("write", file);
    }
    BeforeCreating(file);
    const OpenFile opened = [&] {
        try {
            return OpenFile(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, file, "write");
        } catch (const FileError& failure) {
            if (!relative || failure.Code() != std::errc::file_exists)
                throw;
            // Whatever stands there now was put there after the removal, by something other than this game.
            errno = EEXIST;
            FailBeneath(*lock_, *relative, false, "write", file);
        }
    }();
    while (!bytes.empty())
        bytes.remove_prefix(opened.Checked(write(opened.Descriptor(), bytes.data(), bytes.size())));
    // Lets the disk begin on the bytes at once, without waiting for it: the Flush that follows waits less, and files
    // that are all written before the first of them is flushed reach the disk together. Only a hint, so a failure of
    // it changes nothing.
    sync_file_range(opened.Descriptor(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

void DiskFiles::Flush(const Path& path) {
    const std::optional<Path> relative = Beneath(path);
    if (!relative) {
        const OpenFile opened(path, O_RDONLY, "flush");
        opened.Checked(fsync(opened.Descriptor()));
        return;
    }
    const FileDescriptor opened(OpenBeneath(lock_->Descriptor(), *relative, O_RDONLY));
    if (opened.Get() < 0)
        FailBeneath(*lock_, *relative, false, "flush", path);
    if (fsync(opened.Get()) != 0)
        Fail("flush", path);
}

void DiskFiles::CreateFolders(const Path& folder) {
    BeforeChanging(folder);
    const std::optional<Path> relative = Beneath(folder);
    if (!relative) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        Check(error, "create", folder);
        return;
    }
    // One folder at a time, each opened from the one before it; one that is a link is refused, never entered.
    std::optional<FileDescriptor> reached;
    Path way;
    for (const Path& name : *relative) {
        if (name == ".")
            continue;
        way /= name;
        const int current = reached ? reached->Get() : lock_->Descriptor();
        if (name == ".." || (mkdirat(current, name.c_str(), 0755) != 0 && errno != EEXIST))
            Fail("create", folder);
        const int next = openat(current, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0)
            FailBeneath(*lock_, way, true, "create", folder);
        reached.emplace(next);
    }
}

void DiskFiles::Remove(const Path& path) {
    BeforeChanging(path);
    if (const std::optional<Path> relative = Beneath(path)) {
        const Place place = Find(*lock_, path, *relative, "remove");
        if (place.name.empty()) {
            errno = EBUSY;
            Fail("remove", path);
        }
        RemoveAt(place.folder.Get(), place.name, path);
        return;
    }
    std::error_code error;
    std::filesystem::remove_all(path, error);
    Check(error, "remove", path);
}

void DiskFiles::Rename(const Path& from, const Path& to) {
    BeforeChanging(from);
    BeforeChanging(to);
    const std::optional<Path> source = Beneath(from);
    const std::optional<Path> target = Beneath(to);
    if (!source && !target) {
        std::error_code error;
        std::filesystem::rename(from, to, error);
        Check(error, "rename", from);
        return;
    }
    // Into or out of the folder held, a rename would reach it by a path.
    if (!source || !target) {
        errno = EXDEV;
        Fail("rename", from);
    }
    const Place moved = Find(*lock_, from, *source, "rename");
    const Place place = Find(*lock_, to, *target, "rename");
    if (moved.name.empty() || place.name.empty()) {
        errno = EBUSY;
        Fail("rename", from);
    }
    if (renameat(moved.folder.Get(), moved.name.c_str(), place.folder.Get(), place.name.c_str()) != 0)
        Fail("rename", from);
}

void DiskFiles::AsOneChange(const Path& path, const std::function<void()>& steps) {
    if (!Holds(path))
        return steps();
    const FolderLock::Work work(*lock_);
    steps();
}

void DiskFiles::BeforeChanging(const Path& path) {
    if (Holds(path))
        lock_->Confirm();
}

bool DiskFiles::Holds(const Path& path) const { return lock_ != nullptr && lock_->Covers(path); }

std::optional<Path> DiskFiles::Beneath(const Path& path) const {
    if (!Holds(path))
        return std::nullopt;
    const Path relative = path.lexically_relative(lock_->Folder()).lexically_normal();
    if (relative.empty())
        return Path(".");
    return relative.string().ends_with('/') ? relative.parent_path() : relative;
}

} // namespace ink
