#include "save/files/RecordDigest.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "RoleInfo.pb.h"
#include "platform/device/Log.h"
#include "save/files/SavedValue.h"

namespace ink {
namespace {

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), hash.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    std::string text;
    for (unsigned int i = 0; i < length; ++i)
        text += fmt::format("{:02x}", hash.at(i));
    return text;
}

/// Every record that the game writes holds all eight parts, also those that are empty. One that lacks a part was cut
/// short, perhaps at the very boundary of a field, where it still parses.
bool HasEveryPart(const RoleData::RoleInfo& record) {
    return record.has_alltaskdata() && record.has_achievementdata() && record.has_timedata() &&
           record.has_itemmodel() && record.has_curactivitydata() && record.has_bookdata() && record.has_jiajudata() &&
           record.has_propertydata();
}

/// The first line of a digest, which describes the record.
std::string RecordLine(std::string_view record) { return fmt::format("{} {}\n", record.size(), Sha256(record)); }

std::string PersonLine(std::string_view person) { return fmt::format("{} {}\n", SlotFile::person, Sha256(person)); }

/// Another writer of the format replaces the person file and the record at every save, but leaves the digest beside
/// them as it was. A digest that names a person file other than the slot's describes an earlier save, not this
/// record. Digests of a single line name none.
bool DescribesAnotherSave(std::string_view digest, const SlotFiles& files) {
    const std::size_t end = digest.find('\n');
    if (end == std::string_view::npos || end + 1 == digest.size())
        return false;
    const auto person = files.find(SlotFile::person);
    return person != files.end() && digest.substr(end + 1) != PersonLine(person->second);
}

} // namespace

std::string RecordDigest(std::string_view record, std::string_view person) {
    return RecordLine(record) + PersonLine(person);
}

void CheckRecordIsWhole(const SlotFiles& files) {
    const auto record = files.find(SlotFile::record);
    const auto digest = files.find(SlotFile::recordDigest);
    if (record == files.end()) {
        if (digest != files.end())
            throw DamagedSave(fmt::format("{} is missing beside its digest", SlotFile::record));
        return;
    }
    // A slot of another writer, or of an early version, has no digest; its record is taken as it parses.
    if (digest != files.end() && !digest->second.starts_with(RecordLine(record->second))) {
        if (!DescribesAnotherSave(digest->second, files))
            throw DamagedSave(fmt::format("{} does not match its digest", SlotFile::record));
        // Every cut is told by the parse and the parts below.
        Log::Info("{} was written by another save than the record beside it, which is taken as it parses",
                  SlotFile::recordDigest);
    }
    RoleData::RoleInfo parsed;
    if (!parsed.ParseFromString(record->second) || !HasEveryPart(parsed))
        throw DamagedSave(fmt::format("{} does not parse, or lacks one of its parts", SlotFile::record));
}

bool HoldsItsOwnRecord(const SlotFiles& files) {
    const auto record = files.find(SlotFile::record);
    const auto person = files.find(SlotFile::person);
    const auto digest = files.find(SlotFile::recordDigest);
    return record != files.end() && person != files.end() && digest != files.end() &&
           digest->second == RecordDigest(record->second, person->second);
}

} // namespace ink
