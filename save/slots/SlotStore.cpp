#include "save/slots/SlotStore.h"

#include <algorithm>
#include <optional>
#include <set>

#include "framework/common/PathConstant.h"
#include "platform/device/Device.h"
#include "platform/device/FolderLock.h"
#include "platform/device/LargestFiles.h"
#include "platform/device/Log.h"
#include "save/files/RecordDigest.h"

namespace ink {
namespace {

/// Why a leftover copy of the slot is set aside, which ends its name.
constexpr const char* discarded = "discarded";

bool IsSlotFile(const std::string& name) {
    return name == SlotFile::summary || name == SlotFile::record || name == SlotFile::recordDigest ||
           std::ranges::find(stateFileNames, name) != stateFileNames.end();
}

/// For clearing up, which the next Settle tries again.
template <class Action> void IfPossible(const Action& action) {
    try {
        action();
    } catch (const FileError& failure) {
        Log::Warning("{}", failure.what());
    }
}

std::string ReadSlotFile(Files& files, const Path& file) {
    return files.ReadOwnFileUpTo(file, LargestSlotFile(file.filename().string()));
}

/// What no reading can ever get at, as opposed to a disk that fails for a moment: something that is no file, a file
/// that may not be read, or one larger than any that the game writes.
bool IsUnreadable(Files& files, const Path& file) {
    const EntryKind kind = files.KindOf(file);
    if (kind == EntryKind::Folder || kind == EntryKind::Other)
        return true;
    if (kind == EntryKind::None)
        return false;
    try {
        ReadSlotFile(files, file);
        return false;
    } catch (const FileError& failure) {
        if (failure.Code() != std::errc::permission_denied && failure.Code() != std::errc::file_too_large)
            return false;
        Log::Warning("{}", failure.what());
        return true;
    }
}

/// The record loads without its digest, so one that cannot be read is left where it is and ignored. It is never
/// followed through a link, never waited on, and never read when it is larger than any digest that the game writes.
std::optional<std::string> ReadDigest(Files& files, const Path& file) {
    try {
        return files.ReadOwnFileUpTo(file, largestRecordDigest);
    } catch (const FileError& failure) {
        Log::Warning("{}; the record is taken without its digest", failure.what());
        return std::nullopt;
    }
}

} // namespace

std::size_t LargestSlotFile(std::string_view name) {
    if (name.starts_with(SlotFile::summary))
        return largestSummary;
    if (name.starts_with(SlotFile::finishedBooks))
        return largestFinishedBooks;
    if (name.starts_with(SlotFile::recordDigest))
        return largestRecordDigest;
    if (name.starts_with(SlotFile::record))
        return largestRecord;
    return largestStateFile;
}

SlotStore::SlotStore(int slot)
    : files_(*TheDevice().files), folder_(PathConstant::SlotFolder(slot)), incoming_(folder_.string() + ".new"),
      outgoing_(folder_.string() + ".old") {}

void SlotStore::Settle() const {
    const FolderLock::Work work(TheDevice().folderLock);
    if (PutInPlace() == OldFolder::Outdated) {
        files_.Flush(folder_.parent_path());
        Discard(outgoing_);
    }
    Discard(incoming_);
    IfPossible([this] { RemoveDiscarded(); });
}

SlotFiles SlotStore::Read(std::string* lostDraft) const {
    // Leftovers stay, so that a disk which can no longer be written does not make a sound slot look damaged.
    PutInPlace();
    SlotFiles contents;
    // Listing, unlike asking for each file, cannot take a file that is out of reach for one that is absent.
    for (const Path& file : files_.List(folder_)) {
        const std::string name = file.filename();
        if (!IsSlotFile(name))
            continue;
        if (name == SlotFile::recordDigest) {
            if (std::optional<std::string> digest = ReadDigest(files_, file))
                contents[name] = std::move(*digest);
            continue;
        }
        if (name == SlotFile::summary) {
            // The game needs nothing of the summary, so one that cannot be read, which the slot list shows as damaged,
            // keeps no sound game from loading.
            IfPossible([&] { contents[name] = ReadSlotFile(files_, file); });
            continue;
        }
        try {
            contents[name] = ReadSlotFile(files_, file);
        } catch (const FileTooLarge& failure) {
            // No writer of the format makes such a draft: it is damaged, and the game can do without it.
            if (name != SlotFile::draft || lostDraft == nullptr)
                throw;
            *lostDraft = failure.what();
        }
    }
    return contents;
}

SlotFiles SlotStore::ReadSetAside() const { return WithSetAsideFiles({}); }

std::string SlotStore::NameToSetAside(const SlotFiles& contents, std::string_view file, std::string_view reason) const {
    std::set<std::string, std::less<>> taken;
    for (const Path& entry : files_.List(folder_))
        taken.insert(entry.filename());
    std::string name = fmt::format("{}.{}", file, reason);
    for (int copy = 2; taken.contains(name) || contents.contains(name); ++copy)
        name = fmt::format("{}.{}.{}", file, reason, copy);
    return name;
}

void SlotStore::Replace(const SlotFiles& contents) const {
    const FolderLock::Work work(TheDevice().folderLock);
    Settle();
    try {
        WriteIncoming(WithSetAsideFiles(contents));
        files_.Rename(folder_, outgoing_);
        files_.Rename(incoming_, folder_);
    } catch (const FileError&) {
        IfPossible([this] { Settle(); });
        throw;
    }
    // The old files go only once the renames are sure to survive a power cut.
    files_.Flush(folder_.parent_path());
    IfPossible([this] { Discard(outgoing_); });
}

void SlotStore::Remove(const char* fileName) const { files_.Remove(folder_ / fileName); }

void SlotStore::SetAside(const char* fileName) const {
    Log::Warning("{} is set aside as {}", fileName, files_.SetAside(folder_ / fileName, SlotFile::damaged).string());
}

void SlotStore::Delete() const {
    // A replacement by a folder that holds only what stays, so that a deletion cut short leaves the whole slot or
    // none of it, never a slot that looks like a game and cannot be loaded.
    const FolderLock::Work work(TheDevice().folderLock);
    PutInPlace();
    SlotFiles kept;
    // Only a regular file is ever read as the record or its digest. Whatever else stands at their names, such as a
    // folder, a pipe or a link, is no part of a game, stops no deletion and goes with the old folder, as does a digest
    // larger than any that the game writes, which loading ignores too; a regular file that cannot be read is a
    // failure all the same.
    for (const char* name : {SlotFile::record, SlotFile::recordDigest}) {
        if (files_.KindOf(folder_ / name) != EntryKind::File)
            continue;
        try {
            kept[name] = ReadSlotFile(files_, folder_ / name);
        } catch (const FileTooLarge& failure) {
            if (name != SlotFile::recordDigest)
                throw;
            Log::Warning("{}; it goes with the slot", failure.what());
        }
    }
    Replace(kept);
}

SlotStore::OldFolder SlotStore::PutInPlace() const {
    if (files_.Exists(outgoing_)) {
        // The new folder has not taken the slot's place while its folder is missing, or is an empty one created in
        // the gap between the two renames, when the new one still waits beside it. Any other folder is the new slot,
        // even an empty one, as a deletion may leave.
        if (files_.Exists(folder_) && !(files_.Exists(incoming_) && files_.List(folder_).empty()))
            return OldFolder::Outdated;
        files_.Rename(outgoing_, folder_);
    }
    files_.CreateFolders(folder_);
    return OldFolder::Gone;
}

SlotFiles SlotStore::WithSetAsideFiles(SlotFiles contents) const {
    for (const Path& file : files_.List(folder_))
        if (const std::string name = file.filename(); SlotFile::IsSetAside(name) && !contents.contains(name))
            // One that cannot be read is moved across from the old folder before that goes.
            IfPossible([&] { contents[name] = ReadSlotFile(files_, file); });
    return contents;
}

void SlotStore::KeepSetAsideFiles() const {
    if (!files_.IsFolder(outgoing_))
        return;
    bool moved = false;
    for (const Path& entry : files_.List(outgoing_))
        if (const std::string name = entry.filename(); SlotFile::IsSetAside(name) && !files_.Exists(folder_ / name)) {
            files_.Rename(entry, folder_ / name);
            moved = true;
        }
    // A summary that the slot list could not even read may still be sound: it is kept, never overwritten. The copies
    // above are in place first, so that none of them is taken for it.
    const Path summary = outgoing_ / SlotFile::summary;
    if (IsUnreadable(files_, summary)) {
        Log::Warning("the summary is set aside as {}",
                     files_.SetAside(summary, SlotFile::damaged, folder_ / SlotFile::summary).string());
        moved = true;
    }
    if (moved)
        files_.Flush(folder_);
}

void SlotStore::Discard(const Path& leftover) const {
    if (leftover == outgoing_)
        KeepSetAsideFiles();
    try {
        files_.Remove(leftover);
        return;
    } catch (const FileError& failure) {
        Log::Warning("{}", failure.what());
    }
    if (files_.Exists(leftover))
        // Partly removed, perhaps, but no longer needed: under a name of its own it stands in no save's way.
        files_.SetAside(leftover, discarded, folder_);
}

void SlotStore::RemoveDiscarded() const {
    const std::string prefix = fmt::format("{}.{}", folder_.filename().string(), discarded);
    for (const Path& entry : files_.List(folder_.parent_path()))
        if (entry.filename().string().starts_with(prefix))
            IfPossible([&] { files_.Remove(entry); });
}

void SlotStore::WriteIncoming(const SlotFiles& contents) const {
    files_.CreateFolders(incoming_);
    for (const auto& [name, bytes] : contents)
        files_.Write(incoming_ / name, bytes);
    // Flushing after all the writes lets the file system commit them together.
    for (const auto& [name, bytes] : contents)
        files_.Flush(incoming_ / name);
    files_.Flush(incoming_);
}

} // namespace ink
