#pragma once

#include "save/files/SaveList.h"

// Whether the game can use what has been read. Each check throws a DamagedSave that names the value. They must accept
// every state that play can reach, such as hour 24, debts, or energy above 100.

namespace ink {

/// Everything but the draft, whose loss does not cost the whole slot.
void CheckGame(const SaveList& game);
void CheckDraft(const CaogaoSaves& draft);

} // namespace ink
