#include "platform/device/FolderLock.h"

#include <algorithm>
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

/// The folder's descriptor, locked, or -1 and the reason. Whatever is not a folder is refused before it is opened
/// any further, so a pipe at the name keeps no one waiting.
int OpenLocked(const Path& folder, std::error_code& error) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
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

struct FolderLock::Held {
    explicit Held(Path folder) : folder(std::move(folder)) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (descriptor >= 0)
            close(descriptor);
    }

    Path folder;
    int descriptor = -1;
    /// How many Works are under way.
    int works = 0;
};

FolderLock::FolderLock(const Path& folder) : held_(std::make_shared<Held>(folder)) {
    std::error_code error;
    held_->descriptor = OpenLocked(folder, error);
    if (held_->descriptor >= 0)
        return;
    if (IsHeldElsewhere(error))
        throw FatalError(fmt::format("another game is using the data folder {}; close that one first, or choose "
                                     "another folder with --data-dir",
                                     folder.string()),
                         FatalError::Cause::FolderInUse, folder.string());
    throw FatalError(fmt::format("the data folder {} cannot be written ({})", folder.string(), error.message()),
                     FatalError::Cause::DataFolder, folder.string(), error);
}

const Path& FolderLock::Folder() const { return held_->folder; }

bool FolderLock::Covers(const Path& path) const {
    const Path& folder = held_->folder;
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

bool FolderLock::IsHeldAtItsPath() const noexcept {
    struct stat held {};
    struct stat named {};
    return fstat(held_->descriptor, &held) == 0 && stat(held_->folder.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

int FolderLock::Descriptor() const noexcept { return held_->descriptor; }

void FolderLock::Confirm() {
    if (IsHeldAtItsPath())
        return;
    const Path& folder = held_->folder;
    // Its files land in the folder held, so none of them goes into the one at the path; all that a change under way
    // could still do there is leave it half made.
    if (held_->works > 0)
        throw FolderReplaced(
            fmt::format("the data folder {} was replaced while this game was changing it", folder.string()),
            std::make_error_code(std::errc::device_or_resource_busy));
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::error_code error;
    const int descriptor = OpenLocked(folder, error);
    if (descriptor < 0) {
        if (IsHeldElsewhere(error))
            throw FolderInUse("another game has taken " + folder.string(), error);
        throw FolderReplaced("cannot lock " + folder.string() + ": " + error.message(), error);
    }
    close(std::exchange(held_->descriptor, descriptor));
}

FolderLock::Work::Work(FolderLock& lock) : held_(lock.held_) {
    if (held_->works == 0)
        lock.Confirm();
    ++held_->works;
}

FolderLock::Work::~Work() { --held_->works; }

} // namespace ink
