#pragma once

#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "save/files/SaveList.h"

namespace ink {

/// A line of the log that reading a slot has to say.
struct SlotNote {
    Log::Level level;
    std::string line;
};

/// A slot that has been read and checked, and what was lost on the way.
struct ReadableSlot {
    SaveList game;
    /// The person file broke off at a key that has no fallback of its own.
    bool personIsIncomplete = false;
    /// What the reading of the person and house files has to log, in the order of their keys. A load writes it as it
    /// restores them; a save, which reads what it is about to write only to check it, has nothing to say.
    std::vector<SlotNote> notes{};
    /// Why the draft file could not be used; empty if it could, or if there is none.
    std::string draftDamage{};
};

/// Reads the files of a slot, and changes nothing. A key that may be missing or damaged keeps its value from `scene`,
/// unless it has a fallback of its own. Throws a DamagedSave for a slot that must be refused.
ReadableSlot ReadSlot(const SlotFiles& files, const SaveList& scene);

} // namespace ink
