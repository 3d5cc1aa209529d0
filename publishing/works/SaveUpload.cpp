#include "publishing/works/SaveUpload.h"

#include <algorithm>
#include <vector>

#include "app/Settings.h"
#include "day/author/Role.h"
#include "framework/common/PathConstant.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/LargestFiles.h"
#include "platform/device/Log.h"

namespace ink {
namespace {

constexpr const char* uploadRoute = "/mobile.php/file/uploadNoExt";

bool IsUnsafeInPath(char32_t c) { return c == '/' || c == '\\' || c < 0x20 || (c >= 0x7F && c <= 0x9F); }

/// Every file in the folder and below it, each followed by the path. What a link points to is not the slot's own and
/// may be anything on the device, a folder of the system too, so links are left out, and so is a file larger than any
/// that the game writes into a slot. Reading refuses a pipe or device.
void AddFiles(std::vector<FormPart>& form, const Path& folder, const std::string& path) {
    Files& files = *TheDevice().files;
    for (const Path& entry : files.List(folder)) {
        const EntryKind kind = files.KindOf(entry);
        if (kind == EntryKind::Folder) {
            AddFiles(form, entry, path);
            continue;
        }
        if (kind == EntryKind::Link) {
            Log::Warning("uploadfile {} is a link, not a file of the slot, and is left out", entry.string());
            continue;
        }
        Log::Info("uploadfile php path:{}", entry.string());
        try {
            form.push_back({"files[]", files.ReadOwnFileUpTo(entry, largestSlotFile), entry.filename().string()});
        } catch (const FileTooLarge& failure) {
            Log::Warning("uploadfile {}, and is left out", failure.what());
            continue;
        }
        form.push_back({"path", path});
    }
}

} // namespace

std::string UploadPath(std::string_view penName, int slot) {
    std::u32string name = DecodeUtf8(penName);
    std::ranges::replace_if(name, IsUnsafeInPath, U'_');
    if (name == U"." || name == U"..")
        std::ranges::fill(name, U'_');
    return fmt::format("/Archives/{}/archives_{}", EncodeUtf8(name), slot);
}

void SaveUpload::UploadSingleArchive(int index) {
    if (uploading_)
        return;
    uploading_ = true;
    StartRoutine(UpLoad(index));
}

Routine SaveUpload::UpLoad(int slot) {
    std::vector<FormPart> form;
    std::string error;
    try {
        if (const Path folder = PathConstant::SlotFolder(slot); TheDevice().files->IsFolder(folder))
            AddFiles(form, folder, UploadPath(Role::Name, slot));
    } catch (const FileError& failure) {
        error = failure.what();
    }
    if (error.empty() && !form.empty()) {
        const Http::Pending reply =
            TheDevice().http->Post(Settings::Current().server + uploadRoute, form, timeoutSeconds);
        while (!reply->done)
            co_await NextFrame();
        error = reply->error;
        if (error.empty())
            Log::Info("uploadfile Uploaded  files Successfully");
    }
    AccomplishSingleArcive(error);
}

void SaveUpload::AccomplishSingleArcive(const std::string& error) {
    uploading_ = false;
    if (error.empty())
        Log::Info("所有文件上传成功！");
    else
        Log::Warning("uploadfile{}", error);
}

} // namespace ink
