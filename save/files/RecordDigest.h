#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/device/LargestFiles.h"
#include "save/files/SlotFiles.h"

namespace ink {

/// What the digest file beside a record holds: the record's length in bytes and its SHA-256; the SHA-256 of the person
/// file saved with it, which tells whether the digest still belongs to the slot's save; and the length and SHA-256 of
/// each start of the record that would parse but lack a part, which tell what is left of it after a cut.
std::string RecordDigest(std::string_view record, std::string_view person);

/// Throws a DamagedSave unless the slot's record loads: it parses, and it is not what is left of a longer record that
/// the digest shows was saved with the slot's person file. A record without some of its parts, and a slot without a
/// record, load with the parts created. A digest that cannot be read, or was written for another save, is logged and
/// ignored.
void CheckRecordIsWhole(const SlotFiles& files);

/// Whether the bytes are a record as the game writes one: they parse, and hold all eight parts.
bool IsWholeRecord(std::string_view record);

/// Whether the slot's digest was written together with its record and its person file, as every save of the game
/// writes it: that record is then the slot's latest.
bool HoldsItsOwnRecord(const SlotFiles& files);

} // namespace ink
