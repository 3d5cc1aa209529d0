#include "platform/device/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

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
        : path_(path), action_(action), descriptor_(open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644)) {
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

void RequireRegular(const struct stat& status, const Path& file) {
    if (!S_ISREG(status.st_mode))
        throw FileError("cannot read " + file.string() + ": it is not a regular file");
}

/// A regular file, open for reading. A pipe or a device could keep the game waiting, or feed it forever: only regular
/// files are opened. The check before opening spares a device the open, and the one after it covers a swap in between.
FileDescriptor OpenRegular(const Path& file, int flags) {
    struct stat status {};
    if (stat(file.c_str(), &status) == 0)
        RequireRegular(status, file);
    OpenFile opened(file, O_RDONLY | flags, "read");
    opened.Checked(fstat(opened.Descriptor(), &status));
    RequireRegular(status, file);
    return opened.Release();
}

std::string ReadRegular(const Path& file, int flags) {
    const FileDescriptor opened = OpenRegular(file, flags);
    std::string bytes;
    // Not cleared: every byte of it that is used has been read first.
    std::array<char, 16384> block;
    while (const ssize_t count = read(opened.Get(), block.data(), block.size()))
        bytes.append(block.data(), Checked(count, "read", file));
    return bytes;
}

} // namespace

FileDescriptor::~FileDescriptor() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

void Files::Replace(const Path& file, std::string_view bytes) {
    const Path draft = file.string() + ".new";
    Write(draft, bytes);
    Flush(draft);
    Rename(draft, file);
    Flush(file.parent_path());
}

Path Files::SetAside(const Path& file, std::string_view reason, const Path& as) {
    const Path& base = as.empty() ? file : as;
    Path aside = fmt::format("{}.{}", base.string(), reason);
    for (int copy = 2; Exists(aside); ++copy)
        aside = fmt::format("{}.{}.{}", base.string(), reason, copy);
    Rename(file, aside);
    Flush(aside.parent_path());
    return aside;
}

DiskFiles::DiskFiles(const FolderLock& lock) : lock_(std::make_shared<FolderLock>(lock)) {}

EntryKind DiskFiles::KindOf(const Path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return EntryKind::None;
    if (S_ISLNK(status.st_mode))
        return EntryKind::Link;
    if (S_ISDIR(status.st_mode))
        return EntryKind::Folder;
    return S_ISREG(status.st_mode) ? EntryKind::File : EntryKind::Other;
}

std::vector<Path> DiskFiles::List(const Path& folder) {
    std::error_code error;
    std::vector<Path> entries;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        entries.push_back(entry->path());
    Check(error, "list", folder);
    std::ranges::sort(entries);
    return entries;
}

std::string DiskFiles::Read(const Path& file) { return ReadRegular(file, 0); }

FileDescriptor DiskFiles::OpenToRead(const Path& file) { return OpenRegular(file, 0); }

std::string DiskFiles::ReadOwnFile(const Path& file) { return ReadRegular(file, O_NOFOLLOW); }

void DiskFiles::Write(const Path& file, std::string_view bytes) {
    BeforeChanging(file);
    // A link at the name is removed, not followed, and nothing planted there between the two steps is opened.
    if (unlink(file.c_str()) != 0 && errno != ENOENT)
        Check(LastError(), "write", file);
    const OpenFile opened(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, "write");
    while (!bytes.empty())
        bytes.remove_prefix(opened.Checked(write(opened.Descriptor(), bytes.data(), bytes.size())));
}

void DiskFiles::Flush(const Path& path) {
    const OpenFile opened(path, O_RDONLY, "flush");
    opened.Checked(fsync(opened.Descriptor()));
}

void DiskFiles::CreateFolders(const Path& folder) {
    BeforeChanging(folder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    Check(error, "create", folder);
}

void DiskFiles::Remove(const Path& path) {
    BeforeChanging(path);
    std::error_code error;
    std::filesystem::remove_all(path, error);
    Check(error, "remove", path);
}

void DiskFiles::Rename(const Path& from, const Path& to) {
    BeforeChanging(from);
    BeforeChanging(to);
    std::error_code error;
    std::filesystem::rename(from, to, error);
    Check(error, "rename", from);
}

void DiskFiles::BeforeChanging(const Path& path) {
    if (lock_ != nullptr && lock_->Covers(path))
        lock_->Confirm();
}

} // namespace ink
