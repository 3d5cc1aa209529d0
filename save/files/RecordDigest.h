#pragma once

#include <string>
#include <string_view>

#include "save/files/SlotFiles.h"

namespace ink {

/// What the digest file beside a record holds: the record's length in bytes and its SHA-256, which together tell a
/// record that was cut short or changed from the one that the game wrote.
std::string RecordDigest(std::string_view record);

/// Throws a DamagedSave unless the slot's record is whole: it parses, holds every part that each writer of the format
/// writes, and matches its digest, where it has one. A slot without a record passes, but not one with a digest alone.
void CheckRecordIsWhole(const SlotFiles& files);

} // namespace ink
