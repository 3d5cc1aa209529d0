#include "platform/device/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <fmt/format.h>

#include "platform/base/Errors.h"

namespace ink {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

/// The descriptor of the file, locked, or -1 and the reason. Read-only is enough for the lock.
int OpenLocked(const Path& file, std::error_code& error) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = LastError();
        return -1;
    }
    int result = 0;
    do
        result = flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return descriptor;
    error = LastError();
    close(descriptor);
    return -1;
}

bool IsHeldElsewhere(std::error_code error) { return error == std::errc::operation_would_block; }

} // namespace

FolderLock::FolderLock(const Path& folder) : file_(folder / fileName) {
    std::error_code error;
    descriptor_ = OpenLocked(file_, error);
    if (descriptor_ >= 0)
        return;
    if (IsHeldElsewhere(error))
        throw FatalError(fmt::format("another game is using the data folder {}; close that one first, or choose "
                                     "another folder with --data-dir",
                                     folder.string()));
    throw FatalError(fmt::format("the data folder {} cannot be written ({})", folder.string(), error.message()));
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : file_(std::move(other.file_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

void FolderLock::Confirm() {
    struct stat held {};
    struct stat named {};
    if (fstat(descriptor_, &held) == 0 && stat(file_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
        return;
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    std::error_code error;
    const int descriptor = OpenLocked(file_, error);
    if (descriptor < 0) {
        if (IsHeldElsewhere(error))
            throw FolderInUse("another game has taken " + file_.parent_path().string(), error);
        throw FileError("cannot lock " + file_.string() + ": " + error.message(), error);
    }
    if (descriptor_ >= 0)
        close(descriptor_);
    descriptor_ = descriptor;
}

} // namespace ink
