// The legacy layout of the saves has one save in the data folder itself, and records in folders beside the data
// folder, each named as the data folder followed by "archives_" and the slot's number. Each start moves what it finds
// of it into the slots. A move replaces the slot as a whole, and sets aside in it every file whose place it takes, so
// that no byte of any career is lost; only then are the originals removed. So at any moment each career is whole in one
// place, and a move that was cut short is finished at the next start.

#include <algorithm>

#include "framework/common/PathConstant.h"
#include "platform/device/Device.h"
#include "platform/device/FolderLock.h"
#include "platform/device/LargestFiles.h"
#include "platform/device/Log.h"
#include "platform/device/ParentFolder.h"
#include "platform/scene/Guarded.h"
#include "save/files/RecordDigest.h"
#include "save/files/SavedValue.h"
#include "save/slots/ArchiveMgr.h"
#include "save/slots/SlotStore.h"

namespace ink {
namespace {

constexpr int slotOfSingleSave = 1;

/// The regular files of the single save that stand in the data folder. Anything else at their names, such as a link,
/// is no file of a career, and stays where it is.
SlotFiles SingleSave(Files& files, const Path& root) {
    SlotFiles save;
    for (const char* name : stateFileNames) {
        if (const EntryKind kind = files.KindOf(root / name); kind == EntryKind::File)
            save[name] = files.ReadOwnFileUpTo(root / name, LargestSlotFile(name));
        else if (kind != EntryKind::None)
            Log::Warning("{} is no regular file, and is left where it is", (root / name).string());
    }
    return save;
}

/// Whether the slot's game is the single save, file for file, as a move leaves it that was cut short before it
/// removed the originals.
bool HoldsTheSave(const SlotFiles& slot, const SlotFiles& save) {
    return std::ranges::all_of(stateFileNames, [&](const char* name) {
        const auto there = slot.find(name);
        const auto moved = save.find(name);
        return there == slot.end() ? moved == save.end() : moved != save.end() && there->second == moved->second;
    });
}

/// The slot's files, set aside beside the single save; but a record stays with it where the game saved that record
/// with this very person file, as that career's own.
SlotFiles BesideTheSave(const SlotStore& slot, const SlotFiles& present, SlotFiles save) {
    const auto digest = present.find(SlotFile::recordDigest);
    const auto record = present.find(SlotFile::record);
    const bool ownRecord = record != present.end() && digest != present.end() &&
                           HoldsItsOwnRecord({*record, *digest, {SlotFile::person, save.at(SlotFile::person)}});
    for (const auto& [name, bytes] : present) {
        if (ownRecord && (name == SlotFile::record || name == SlotFile::recordDigest))
            save[name] = bytes;
        else
            save[slot.NameToSetAside(save, name, SlotFile::replaced)] = bytes;
    }
    return save;
}

/// Removes the files of the single save that the slot holds. The person file goes first and for good: with it gone,
/// what remains is never taken for a save again.
void RemoveMoved(Files& files, const Path& root, const SlotFiles& save, const SlotFiles& slot) {
    const auto isInSlot = [&](const char* name) {
        const auto moved = save.find(name);
        const auto there = slot.find(name);
        return moved != save.end() && there != slot.end() && moved->second == there->second;
    };
    if (isInSlot(SlotFile::person)) {
        files.Remove(root / SlotFile::person);
        files.Flush(root);
    }
    bool removed = false;
    for (const char* name : stateFileNames)
        if (std::string_view(name) != SlotFile::person && isInSlot(name)) {
            files.Remove(root / name);
            removed = true;
        }
    if (removed)
        files.Flush(root);
}

void MoveSingleSave(Files& files, const Path& root) {
    const Path person = root / SlotFile::person;
    const EntryKind kind = files.KindOf(person);
    if (kind != EntryKind::File && kind != EntryKind::None) {
        Log::Warning("{} is no regular file, and is left where it is", person.string());
        return;
    }
    SlotFiles save = SingleSave(files, root);
    if (save.empty())
        return;
    const SlotStore slot(slotOfSingleSave);
    SlotFiles present = slot.Read();
    // Without its person file, what is left of a save is what a move cut short did not remove.
    if (kind == EntryKind::File && !HoldsTheSave(present, save)) {
        const SavedValue parsed = SavedValue::Parse(SlotFile::person, save.at(SlotFile::person));
        SlotFiles moved = BesideTheSave(slot, present, save);
        moved[SlotFile::summary] =
            ArchiveMsg::Now(slotOfSingleSave, parsed["Name"].AsText(), parsed["Money"].Parsed<std::int64_t>()).ToJson();
        slot.Replace(moved);
        present = std::move(moved);
    }
    RemoveMoved(files, root, save, present);
}

/// Whether the slot holds the record already, as its own or set aside as one that a save of the game superseded, as a
/// move leaves it that was cut short before it removed the original.
bool HoldsAlready(const SlotStore& slot, const SlotFiles& contents, const std::string& record) {
    const auto own = contents.find(SlotFile::record);
    const std::string superseded = fmt::format("{}.{}", SlotFile::record, SlotFile::superseded);
    return (own != contents.end() && own->second == record) ||
           std::ranges::any_of(slot.ReadSetAside(), [&](const auto& file) {
               return file.first.starts_with(superseded) && file.second == record;
           });
}

/// The record that lies in the folder of the legacy layout, or nothing when there is none that is a sound record. What
/// cannot be one is logged, and stays where it is.
std::optional<std::string> LegacyRecord(const ParentFolder& beside, const Path& folder) {
    const Path file = folder / SlotFile::record;
    if (const EntryKind folderKind = beside.KindOf(folder); folderKind != EntryKind::Folder) {
        // A link, or a file at the folder's name, holds no record, whatever it points to or holds.
        if (folderKind != EntryKind::None)
            Log::Warning("{} is no folder, and is left where it is", beside.PathOf(folder).string());
        return std::nullopt;
    }
    const Path where = beside.PathOf(file);
    if (const EntryKind kind = beside.KindOf(file); kind != EntryKind::File) {
        if (kind != EntryKind::None)
            Log::Warning("{} is no regular file, and is left where it is", where.string());
        return std::nullopt;
    }
    std::string record;
    try {
        record = beside.ReadOwnFileUpTo(file, largestRecord);
    } catch (const FileError& failure) {
        Log::Warning("{}; it is left where it is", failure.what());
        return std::nullopt;
    }
    if (!IsWholeRecord(record)) {
        Log::Warning("{} is not a whole record of an author, and is left where it is", where.string());
        return std::nullopt;
    }
    return record;
}

void MoveRecord(const ParentFolder& beside, int slotNumber) {
    const Path folder = PathConstant::LegacySlotName(slotNumber);
    const std::optional<std::string> record = LegacyRecord(beside, folder);
    if (!record)
        return;
    const SlotStore slot(slotNumber);
    if (SlotFiles contents = slot.Read(); !HoldsAlready(slot, contents, *record)) {
        if (HoldsItsOwnRecord(contents)) {
            // The game has saved the slot since, so the record there is newer than the legacy one.
            contents[slot.NameToSetAside(contents, SlotFile::record, SlotFile::superseded)] = *record;
        } else {
            // The digest there was made for the record that this one replaces.
            for (const char* name : {SlotFile::record, SlotFile::recordDigest})
                if (auto file = contents.extract(name))
                    contents[slot.NameToSetAside(contents, name, SlotFile::replaced)] = std::move(file.mapped());
            contents[SlotFile::record] = *record;
        }
        slot.Replace(contents);
    }
    beside.RemoveFile(folder / SlotFile::record);
    beside.Flush(folder);
}

} // namespace

void ArchiveMgr::CheckOldArchive() {
    Guarded([] {
        Device& device = TheDevice();
        const FolderLock::Work work(device.folderLock);
        MoveSingleSave(*device.files, device.dataFolder);
        if (const std::optional<ParentFolder> beside = ParentFolder::Of(device.folderLock))
            for (int slot = 0; slot < slotCount; ++slot)
                MoveRecord(*beside, slot);
    });
}

void ArchiveMgr::FileCopy(const Path& sourceName, const Path& destName) {
    // Only ever a file of a slot, so it has the bound of its kind.
    if (Files& files = *TheDevice().files; files.Exists(sourceName))
        files.Write(destName, files.ReadOwnFileUpTo(sourceName, LargestSlotFile(sourceName.filename().string())));
}

} // namespace ink
