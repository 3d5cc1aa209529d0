#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/device/Files.h"
#include "save/files/SlotFiles.h"

namespace ink {

/// The folder of one slot, whose files change together or not at all. The new files are written and flushed in a
/// folder beside it, and two renames put that folder in its place. Whatever fails throws a FileError.
class SlotStore {
public:
    explicit SlotStore(int slot);

    /// Finishes or undoes a replacement that was interrupted, and creates the folder if it is missing. A leftover that
    /// cannot be removed is set aside, so that it stands in the way of no later save.
    void Settle() const;

    /// Those of the slot's files that exist, but a summary that cannot be read. A file larger than any of its kind that
    /// the game writes is a failure, as is one that cannot be read; but where `lostDraft` is given, a draft that is
    /// too large is left out, and `lostDraft` says why.
    SlotFiles Read(std::string* lostDraft = nullptr) const;
    /// The files set aside in the slot that can be read.
    SlotFiles ReadSetAside() const;
    /// The name under which a replacement of the slot by `contents` can set the file aside for that reason, as
    /// Files::SetAside names one: the first of "<file>.<reason>", "<file>.<reason>.2" and so on that neither the
    /// folder nor `contents` holds.
    std::string NameToSetAside(const SlotFiles& contents, std::string_view file, std::string_view reason) const;
    /// When it returns, the files are on the disk. When it throws or never returns, the slot holds all of its old
    /// files or all of the new ones. The files set aside in the slot stay with it.
    void Replace(const SlotFiles& contents) const;
    /// Removes one file, if it is there.
    void Remove(const char* fileName) const;
    /// Renames one file to "<name>.damaged", or ".damaged.2" and so on when that is taken. Every later replacement of
    /// the slot keeps it, for the summary and the draft, which SlotFile::IsSetAside knows.
    void SetAside(const char* fileName) const;
    /// Removes every file but the record and its digest, each where it is a regular file, with the same promise as
    /// Replace.
    void Delete() const;

private:
    enum class OldFolder { Gone, Outdated };

    /// Makes the slot's folder the one that counts, and says whether the one that it replaced still lies beside it.
    OldFolder PutInPlace() const;
    SlotFiles WithSetAsideFiles(SlotFiles contents) const;
    /// Moves into the slot what the folder that it replaced holds and must outlive it: the summaries and drafts set
    /// aside there that the slot lacks, and its summary when that cannot be read.
    void KeepSetAsideFiles() const;
    /// Removes a copy that is no longer needed, or, when it cannot be removed, moves it out of the way.
    void Discard(const Path& leftover) const;
    /// What Discard has moved aside, as far as the disk now allows.
    void RemoveDiscarded() const;
    void WriteIncoming(const SlotFiles& contents) const;

    Files& files_;
    Path folder_;
    Path incoming_;
    Path outgoing_;
};

/// The most that a file of a slot, by its name, may hold. A copy set aside is of its kind, whatever it holds.
std::size_t LargestSlotFile(std::string_view name);

/// The files of a game's state. The person file, without which the others are no game, comes first.
inline constexpr std::array stateFileNames{SlotFile::person,      SlotFile::house, SlotFile::themes,
                                           SlotFile::draft,       SlotFile::book,  SlotFile::finishedBooks,
                                           SlotFile::legacyScores};

} // namespace ink
