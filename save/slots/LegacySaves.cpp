// Early versions kept their one save in the data folder itself, and their records in folders beside it. Each move here
// first completes the slot and only then removes the originals, so one that is interrupted is simply made again.

#include "framework/common/PathConstant.h"
#include "platform/device/Device.h"
#include "platform/device/FolderLock.h"
#include "platform/scene/Guarded.h"
#include "save/files/RecordDigest.h"
#include "save/files/SavedValue.h"
#include "save/slots/ArchiveMgr.h"
#include "save/slots/SlotStore.h"

namespace ink {
namespace {

constexpr int slotOfSingleSave = 1;

void MoveSingleSave(Files& files, const Path& root) {
    if (!files.Exists(root / SlotFile::person))
        return;
    SlotFiles moved;
    for (const char* name : stateFileNames)
        if (files.Exists(root / name))
            moved[name] = files.Read(root / name);
    const SavedValue person = SavedValue::Parse(SlotFile::person, moved[SlotFile::person]);
    const auto money = person["Money"].Parsed<std::int64_t>();
    moved[SlotFile::summary] = ArchiveMsg::Now(slotOfSingleSave, person["Name"].AsText(), money).ToJson();

    const SlotStore slot(slotOfSingleSave);
    SlotFiles present = slot.Read();
    const bool holdsAnotherGame =
        present.contains(SlotFile::person) && present[SlotFile::person] != moved[SlotFile::person];
    if (!holdsAnotherGame)
        for (const char* name : {SlotFile::record, SlotFile::recordDigest})
            moved.insert(present.extract(name));
    slot.Replace(moved);

    // The person file goes first and for good: with it gone, what remains is never taken for a save again.
    files.Remove(root / SlotFile::person);
    files.Flush(root);
    for (const char* name : stateFileNames)
        files.Remove(root / name);
}

void MoveRecord(Files& files, int slotNumber) {
    const Path legacy = PathConstant::LegacySlotFolder(slotNumber) / SlotFile::record;
    if (!files.Exists(legacy))
        return;
    const SlotStore slot(slotNumber);
    // A record that the game has saved with the slot's other files is newer than any that an early version left, such
    // as one that could not be removed at an earlier start.
    if (SlotFiles contents = slot.Read(); !HoldsItsOwnRecord(contents)) {
        contents[SlotFile::record] = files.Read(legacy);
        // Early versions wrote no digest, and the one there was made for the record that this one replaces.
        contents.erase(SlotFile::recordDigest);
        slot.Replace(contents);
    }
    files.Remove(legacy);
    files.Flush(legacy.parent_path());
}

} // namespace

void ArchiveMgr::CheckOldArchive() {
    Guarded([] {
        const FolderLock::Work work(TheDevice().folderLock);
        Files& files = *TheDevice().files;
        MoveSingleSave(files, TheDevice().dataFolder);
        for (int slot = 0; slot < slotCount; ++slot)
            MoveRecord(files, slot);
    });
}

void ArchiveMgr::FileCopy(const Path& sourceName, const Path& destName) {
    if (Files& files = *TheDevice().files; files.Exists(sourceName))
        files.Copy(sourceName, destName);
}

} // namespace ink
