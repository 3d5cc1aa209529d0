#include "platform/device/Beneath.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/device/Log.h"

namespace ink {
namespace {

/// Until the folder held has been asked, the system's way is tried, and a system without it is found at the first
/// open. Once asked, every open keeps to the answer.
std::atomic<Resolution> chosen{Resolution::System};

constexpr std::uint64_t resolveFlags = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;

int OpenInOneStep(int folder, const Path& relative, int flags) {
    open_how how{};
    how.flags = static_cast<std::uint64_t>(flags);
    how.resolve = resolveFlags;
    return static_cast<int>(syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how));
}

/// Each folder on the way is opened from the one before, none of them through a link, and none above the folder.
int OpenNameByName(int folder, const Path& relative, int flags) {
    std::vector<Path> names(relative.begin(), relative.end());
    // A name that ends in "/" must be a folder.
    if (!names.empty() && names.back().empty()) {
        names.pop_back();
        flags |= O_DIRECTORY;
    }
    if (names.empty()) {
        errno = ENOENT;
        return -1;
    }
    // Taken as it stands, a root or a ".." would lead out of the folder.
    if (relative.has_root_path() || std::ranges::find(names, Path("..")) != names.end()) {
        errno = EXDEV;
        return -1;
    }
    std::optional<FileDescriptor> reached;
    const auto current = [&] { return reached ? reached->Get() : folder; };
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        const int next = openat(current(), names[i].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0)
            return -1;
        reached.emplace(next);
    }
    return openat(current(), names.back().c_str(), flags, 0644);
}

/// The answers by which a sandbox or an older system turns the call down, as opposed to a refusal of the path.
bool IsRefusedCall(int error) { return error == ENOSYS || error == EPERM || error == EACCES || error == EINVAL; }

} // namespace

int OpenBeneath(int folder, const Path& relative, int flags, Resolution resolution) {
    flags |= O_CLOEXEC | O_NOFOLLOW | ((flags & O_PATH) != 0 ? 0 : O_NONBLOCK);
    if (resolution == Resolution::System && chosen.load(std::memory_order_relaxed) == Resolution::System) {
        const int descriptor = OpenInOneStep(folder, relative, flags);
        if (descriptor >= 0 || errno != ENOSYS)
            return descriptor;
        chosen.store(Resolution::NameByName, std::memory_order_relaxed);
    }
    return OpenNameByName(folder, relative, flags);
}

void ChooseResolution(int folder) {
    const FileDescriptor inOneStep(OpenInOneStep(folder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    const int error = errno;
    if (inOneStep.Get() >= 0) {
        chosen.store(Resolution::System, std::memory_order_relaxed);
        Log::Info("paths in the data folder are opened by the system in one step");
        return;
    }
    const FileDescriptor plain(openat(folder, ".", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (IsRefusedCall(error) && plain.Get() >= 0) {
        chosen.store(Resolution::NameByName, std::memory_order_relaxed);
        Log::Info("paths in the data folder are opened one name at a time: the system refuses to open them in one "
                  "step ({}), but opens each name",
                  std::strerror(error));
        return;
    }
    // Not a refusal of the call, or nothing opens the folder at all: the way that keeps the system's checks is kept,
    // and the opens themselves say what fails.
    const int plainError = errno;
    chosen.store(Resolution::System, std::memory_order_relaxed);
    if (plain.Get() >= 0)
        Log::Warning("the system fails to open the data folder in one step ({}); it is kept to that way",
                     std::strerror(error));
    else
        Log::Warning("the data folder cannot be opened ({})", std::strerror(plainError));
}

std::optional<Place> Reach(int folder, const Path& relative) {
    const bool isRoot = relative == ".";
    Place place{
        FileDescriptor(OpenBeneath(folder, isRoot || !relative.has_parent_path() ? Path(".") : relative.parent_path(),
                                   O_PATH | O_DIRECTORY)),
        isRoot ? std::string() : relative.filename().string()};
    if (place.name == "..")
        errno = EXDEV;
    if (place.folder.Get() < 0 || place.name == "..")
        return std::nullopt;
    return place;
}

EntryKind KindOfMode(mode_t mode) {
    if (S_ISLNK(mode))
        return EntryKind::Link;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    return S_ISREG(mode) ? EntryKind::File : EntryKind::Other;
}

EntryKind KindBeneath(int folder, const Path& relative) {
    if (relative == ".")
        return EntryKind::Folder;
    const std::optional<Place> place = Reach(folder, relative);
    struct stat status {};
    if (!place || fstatat(place->folder.Get(), place->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return EntryKind::None;
    return KindOfMode(status.st_mode);
}

std::optional<Obstacle> FindObstacle(int folder, const Path& relative, bool wantsFolder) {
    std::vector<Path> names;
    for (const Path& name : relative)
        if (!name.empty() && name != ".")
            names.push_back(name);
    std::optional<FileDescriptor> reached;
    Path way;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int current = reached ? reached->Get() : folder;
        way /= names[i];
        struct stat status {};
        if (names[i] == ".." || fstatat(current, names[i].c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return std::nullopt;
        if (S_ISLNK(status.st_mode)) {
            std::array<char, 4096> target{};
            const ssize_t length = readlinkat(current, names[i].c_str(), target.data(), target.size() - 1);
            return Obstacle{way, true,
                            length > 0 ? Path(std::string(target.data(), static_cast<std::size_t>(length))) : Path()};
        }
        const bool isLast = i + 1 == names.size();
        if (!S_ISDIR(status.st_mode))
            return !isLast || wantsFolder ? std::optional<Obstacle>(Obstacle{way, false, {}}) : std::nullopt;
        if (isLast)
            break;
        const int next = openat(current, names[i].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0)
            return std::nullopt;
        reached.emplace(next);
    }
    return std::nullopt;
}

} // namespace ink
