/*
 * Builds resource names and file paths by joining texts and folders. Icon and panel names are
 * relative to the assets, while save files and the persistent copies hang on the device's data
 * folder. Asking for a save file's path also creates its folder; the other functions leave the
 * disk unchanged.
 */
#include "framework/common/PathConstant.h"

#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/scene/Assets.h"

namespace ink::PathConstant {
namespace {

constexpr const char* versionFile = "theVersion.txt";

std::string SlotName(int index) { return "archives_" + std::to_string(index); }

// A folder that cannot be created is logged and the path is returned all the same, so a caller
// must still expect that opening the file fails.
Path InFolder(const Path& folder, std::string_view fileName) {
    try {
        TheDevice().files->CreateFolders(folder);
    } catch (const FileError& failure) {
        Log::Error("{}", failure.what());
    }
    return folder / fileName;
}

} // namespace

std::string GetPanelPath(std::string_view panelName) { return fmt::format("{}/{}", PanelPath, panelName); }

// The prefix already ends in a slash, unlike PanelPath, so none is added here.
std::string ItemIcon(std::string_view uiName) { return fmt::format("{}{}", IconItemPath, uiName); }

std::string PropertyIcon(std::string_view uiName) { return fmt::format("{}{}", IconPropertyPath, uiName); }

std::string ActivityIcon(std::string_view uiName) { return fmt::format("ICON/activity/{}", uiName); }

std::string HouseIcon(std::string_view level) { return fmt::format("ICON/house/{}", level); }

std::string GameIcon(std::string_view id) { return fmt::format("ICON/game/{}", id); }

Path GetFileSavePathByIndex(int index, std::string_view fileName) { return InFolder(SlotFolder(index), fileName); }

Path GetFileSavePathByIndexOld(int index, std::string_view fileName) {
    return InFolder(LegacySlotFolder(index), fileName);
}

Path SlotFolder(int index) { return TheDevice().dataFolder / SlotName(index); }

// Joined as text and not with the path operator, which would put the slot inside the data folder.
// A data folder "x/data" and slot 2 give "x/dataarchives_2".
Path LegacySlotFolder(int index) { return TheDevice().dataFolder.string() + SlotName(index); }

// Must stay equal to the last part of LegacySlotFolder. Both rely on a data folder without a
// trailing slash, since filename() would otherwise be empty.
std::string LegacySlotName(int index) { return TheDevice().dataFolder.filename().string() + SlotName(index); }

Path GetFileInStreamPath(std::string_view file) { return TheAssets().Locate(file); }

Path GetFileInPersistentPath(std::string_view file) {
    // Joined as text, so a `file` that begins with a slash still lies below the data folder; the
    // path operator would let it replace the folder.
    return TheDevice().dataFolder.string() + '/' + std::string(file);
}

Path GetVersionStreamPath() { return GetFileInStreamPath(versionFile); }

Path GetVersionPersistentPath() { return GetFileInPersistentPath(versionFile); }

} // namespace ink::PathConstant
