#pragma once

#include <string>
#include <string_view>

#include "save/files/SlotFiles.h"

namespace ink {

/// What the digest file beside a record holds: the record's length in bytes and its SHA-256, which together tell a
/// record that was cut short or changed from the one that the game wrote, and the SHA-256 of the person file saved
/// with it, which tells whether the digest still belongs to the slot's save.
std::string RecordDigest(std::string_view record, std::string_view person);

/// Throws a DamagedSave unless the slot's record is whole: it parses, holds every part that each writer of the format
/// writes, and matches its digest, where it has one that belongs to the slot's save. A slot without a record passes,
/// but not one with a digest alone.
void CheckRecordIsWhole(const SlotFiles& files);

/// Whether the slot's digest was written together with its record and its person file, as every save of the game
/// writes it: that record is then the slot's latest.
bool HoldsItsOwnRecord(const SlotFiles& files);

} // namespace ink
