#pragma once

#include <string>

#include "save/files/SaveList.h"

namespace ink {

/// A slot that has been read and checked, and what was lost on the way.
struct ReadableSlot {
    SaveList game;
    /// The person file broke off at a key that has no fallback of its own.
    bool personIsIncomplete = false;
    /// The text of `Houre` that the hour was read from; empty where the file did not set it.
    std::string hourText{};
    /// Why the draft file could not be used; empty if it could, or if there is none.
    std::string draftDamage{};
};

/// Reads the files of a slot, and changes nothing. A key that may be missing or damaged keeps its value from `scene`,
/// unless it has a fallback of its own. Throws a DamagedSave for a slot that must be refused.
ReadableSlot ReadSlot(const SlotFiles& files, const SaveList& scene);

} // namespace ink
