#include "framework/boot/MyUpdate.h"

#include <optional>
#include <set>
#include <utility>

#include "framework/common/PathConstant.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/FolderLock.h"
#include "platform/device/Log.h"

namespace ink {
namespace {

/// Logs a failure and goes on.
template <class Work> bool Attempt(Work work) {
    try {
        work(*TheDevice().files);
        return true;
    } catch (const FileError& failure) {
        Log::Error("{}", failure.what());
        return false;
    }
}

/// A copy that is written but not yet in its place.
struct Draft {
    Path file;
    Path draft;
};

/// Every start copies the same files, so one that holds the bytes already is left as it is: a start writes only what
/// an update has changed. Anything else at the name is to be replaced whole, by a copy written beside it.
std::optional<Draft> WriteDraft(Files& files, const Path& file, const std::string& bytes) {
    try {
        if (files.KindOf(file) == EntryKind::File && files.Read(file) == bytes)
            return std::nullopt;
    } catch (const FileError&) {
        // Unreadable is as good as different.
    }
    Draft draft{file, file.string() + ".new"};
    files.Write(draft.draft, bytes);
    return draft;
}

} // namespace

void MyUpdate::Init(std::function<void()> okCallBack) { StartRoutine(CopyFromStreamToPersist(std::move(okCallBack))); }

std::vector<std::string> MyUpdate::ListedPaths(std::string_view list) {
    std::vector<std::string> paths;
    for (const std::string& line : Split(ReplaceAll(list, "\r", "\n"), '\n'))
        if (const std::size_t colon = line.find(':'); colon != std::string::npos)
            paths.push_back(line.substr(0, colon));
    return paths;
}

namespace {

/// Copies the listed tables into the data folder, all of them into one folder, and counts the failures. All the
/// copies are written before the first is flushed, so that the disk takes them in together and one wait covers most
/// of them. Each is flushed before it is renamed into its place, and the folders that hold the renamed copies are
/// flushed once, after the last: until then a power cut leaves the old file whole, and the next start copies it again.
int CopyTables() {
    // The installed files are read through a view that can change nothing.
    const InstalledFiles installed;
    const FolderLock::Work work(TheDevice().folderLock);
    std::vector<Draft> drafts;
    std::string list;
    const bool listCopied = Attempt([&](Files& files) {
        list = installed.Read(PathConstant::GetVersionStreamPath());
        if (std::optional<Draft> draft = WriteDraft(files, PathConstant::GetVersionPersistentPath(), list))
            drafts.push_back(std::move(*draft));
    });

    int failures = listCopied ? 0 : 1;
    bool folderTried = false;
    for (const std::string& path : MyUpdate::ListedPaths(list)) {
        // The tables' folder comes with the first table, so a list that names none makes none. It is made once:
        // should that fail, each table's copy fails in turn, and counts.
        if (!std::exchange(folderTried, true))
            Attempt([](Files& files) {
                files.CreateFolders(PathConstant::GetFileInPersistentPath(PathConstant::tableFolder));
            });
        const bool written = Attempt([&](Files& files) {
            // A full disk must not leave half a table in place of a whole one.
            if (std::optional<Draft> draft = WriteDraft(files, PathConstant::GetFileInPersistentPath(path),
                                                        installed.Read(PathConstant::GetFileInStreamPath(path))))
                drafts.push_back(std::move(*draft));
        });
        failures += written ? 0 : 1;
    }
    std::erase_if(drafts, [&](const Draft& draft) {
        const bool flushed = Attempt([&](Files& files) { files.Flush(draft.draft); });
        failures += flushed ? 0 : 1;
        return !flushed;
    });
    std::set<Path> folders;
    for (const Draft& draft : drafts) {
        const bool renamed = Attempt([&](Files& files) { files.Rename(draft.draft, draft.file); });
        failures += renamed ? 0 : 1;
        if (renamed)
            folders.insert(draft.file.parent_path());
    }
    for (const Path& folder : folders)
        Attempt([&](Files& files) { files.Flush(folder); });
    return failures;
}

} // namespace

// The files are small and local, so one frame for the boot screen is all the waiting there is.
Routine MyUpdate::CopyFromStreamToPersist(std::function<void()> okCallBack) {
    co_await NextFrame();
    const int failures = CopyTables();
    if (failures == 0)
        Log::Info("所有文件加载成功！");
    else
        Log::Error("有{}个文件加载失败！", failures);
    okCallBack();
}

} // namespace ink
