#include "framework/boot/MyUpdate.h"

#include <set>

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

/// Every start copies the same files, so one that holds the bytes already is left as it is: a start writes and
/// flushes only what an update has changed. Anything else at the name is replaced whole, by a flushed copy renamed into
/// its place. The folders that hold the renamed copies are flushed once, after the last copy: until then a power cut
/// leaves the old file whole, and the next start copies it again.
void Store(Files& files, const Path& file, const std::string& bytes, std::set<Path>& foldersToFlush) {
    try {
        if (files.KindOf(file) == EntryKind::File && files.Read(file) == bytes)
            return;
    } catch (const FileError&) {
        // Unreadable is as good as different.
    }
    const Path draft = file.string() + ".new";
    files.Write(draft, bytes);
    files.Flush(draft);
    files.Rename(draft, file);
    foldersToFlush.insert(file.parent_path());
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

/// Copies the listed tables into the data folder, all of them into one folder, and counts the failures.
int CopyTables() {
    // The installed files are read through a view that can change nothing.
    const InstalledFiles installed;
    const FolderLock::Work work(TheDevice().folderLock);
    std::set<Path> written;
    std::string list;
    const bool listCopied = Attempt([&](Files& files) {
        list = installed.Read(PathConstant::GetVersionStreamPath());
        Store(files, PathConstant::GetVersionPersistentPath(), list, written);
    });

    int failures = listCopied ? 0 : 1;
    for (const std::string& path : MyUpdate::ListedPaths(list)) {
        const bool copied = Attempt([&](Files& files) {
            files.CreateFolders(PathConstant::GetFileInPersistentPath(PathConstant::tableFolder));
            // A full disk must not leave half a table in place of a whole one.
            Store(files, PathConstant::GetFileInPersistentPath(path),
                  installed.Read(PathConstant::GetFileInStreamPath(path)), written);
        });
        failures += copied ? 0 : 1;
    }
    for (const Path& folder : written)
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
