#include "save/files/RecordDigest.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>
#include <openssl/evp.h>

#include "RoleInfo.pb.h"
#include "platform/device/Log.h"
#include "save/files/SavedValue.h"

namespace ink {
namespace {

using RoleData::RoleInfo;

constexpr std::size_t hashDigits = 64;

/// The field numbers of the eight parts, which every record that the game writes holds, also those that are empty.
constexpr std::array partNumbers{
    RoleInfo::kAllTaskDataFieldNumber, RoleInfo::kAchievementDataFieldNumber, RoleInfo::kTimeDataFieldNumber,
    RoleInfo::kItemModelFieldNumber,   RoleInfo::kCurActivityDataFieldNumber, RoleInfo::kBookDataFieldNumber,
    RoleInfo::kJiaJuDataFieldNumber,   RoleInfo::kPropertyDataFieldNumber,
};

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

bool HasEveryPart(const RoleInfo& record) {
    return record.has_alltaskdata() && record.has_achievementdata() && record.has_timedata() &&
           record.has_itemmodel() && record.has_curactivitydata() && record.has_bookdata() && record.has_jiajudata() &&
           record.has_propertydata();
}

/// A field at the top of a record, and where its bytes start.
struct TopField {
    int number;
    std::size_t start;
};

/// The fields at the top of a record, in the order of its bytes. A record that parses can be cut only between two of
/// them and still parse: a cut inside one leaves a tag, a number or a length without its end.
std::vector<TopField> TopFieldsOf(std::string_view record) {
    using google::protobuf::internal::WireFormatLite;
    google::protobuf::io::CodedInputStream input(reinterpret_cast<const std::uint8_t*>(record.data()),
                                                 static_cast<int>(record.size()));
    std::vector<TopField> fields;
    for (;;) {
        const auto start = static_cast<std::size_t>(input.CurrentPosition());
        const std::uint32_t tag = input.ReadTag();
        if (tag == 0 || !WireFormatLite::SkipField(&input, tag))
            return fields;
        fields.push_back({static_cast<int>(WireFormatLite::GetTagFieldNumber(tag)), start});
    }
}

bool IsPart(int number) { return std::ranges::find(partNumbers, number) != partNumbers.end(); }

/// The lengths at which the record, cut there, would still parse and lack one of its parts: the starts of its top
/// fields, up to that of the last part to come.
std::vector<std::size_t> CutsThatParse(std::string_view record) {
    std::vector<int> partsSeen;
    std::vector<std::size_t> cuts;
    for (const TopField& field : TopFieldsOf(record)) {
        if (partsSeen.size() == partNumbers.size())
            break;
        cuts.push_back(field.start);
        if (IsPart(field.number) && std::ranges::find(partsSeen, field.number) == partsSeen.end())
            partsSeen.push_back(field.number);
    }
    return cuts;
}

/// What a line of the digest says of a record, or of the start of one.
struct Bytes {
    std::uint64_t length = 0;
    std::string hash;

    bool operator==(const Bytes&) const = default;
};

Bytes BytesOf(std::string_view bytes) { return {bytes.size(), Sha256(bytes)}; }

std::string LineOf(const Bytes& bytes) { return fmt::format("{} {}\n", bytes.length, bytes.hash); }

bool IsHash(std::string_view text) {
    return text.size() == hashDigits && std::ranges::all_of(text, [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
           });
}

std::optional<Bytes> ParseBytes(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos || space == 0 || !IsHash(line.substr(space + 1)))
        return std::nullopt;
    Bytes bytes;
    const std::string_view length = line.substr(0, space);
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes.length);
    if (error != std::errc() || end != length.data() + length.size())
        return std::nullopt;
    bytes.hash = line.substr(space + 1);
    return bytes;
}

/// A digest as it was read. One of the first line alone, or of the first two, is read too.
struct Digest {
    Bytes record;
    /// The SHA-256 of the person file saved with the record.
    std::optional<std::string> person;
    /// What the record's bytes were up to each length at which, cut there, it would still parse but lack a part.
    std::vector<Bytes> cuts;
};

/// Nothing unless every line is whole and says what it should.
std::optional<Digest> ParseDigest(std::string_view text) {
    if (text.empty() || text.back() != '\n')
        return std::nullopt;
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    Digest digest;
    const std::optional<Bytes> record = ParseBytes(lines.front());
    if (!record)
        return std::nullopt;
    digest.record = *record;
    if (lines.size() > 1) {
        const std::string_view person = lines[1];
        const std::string_view name = SlotFile::person;
        if (!person.starts_with(name) || person.size() != name.size() + 1 + hashDigits || person[name.size()] != ' ' ||
            !IsHash(person.substr(name.size() + 1)))
            return std::nullopt;
        digest.person = person.substr(name.size() + 1);
    }
    for (std::size_t i = 2; i < lines.size(); ++i) {
        std::optional<Bytes> cut = ParseBytes(lines[i]);
        if (!cut || cut->length >= digest.record.length)
            return std::nullopt;
        digest.cuts.push_back(std::move(*cut));
    }
    return digest;
}

const std::string* Find(const SlotFiles& files, const char* name) {
    const auto file = files.find(name);
    return file == files.end() ? nullptr : &file->second;
}

/// Whether the digest was written with the person file that the slot holds now, and so with this very save.
bool NamesThePersonFile(const Digest& digest, const SlotFiles& files) {
    const std::string* person = Find(files, SlotFile::person);
    return digest.person && person != nullptr && *digest.person == Sha256(*person);
}

/// Whether the record, which lacks a part, is the start of the one that the digest describes. A digest may list no
/// cuts; beside one such, a record is taken as cut when it is shorter and holds no field whose number is above that of
/// a part that it lacks, as the start of every record that the game writes does.
bool IsCutFrom(std::string_view record, const Digest& digest) {
    if (!digest.cuts.empty())
        return std::ranges::find(digest.cuts, BytesOf(record)) != digest.cuts.end();
    if (record.size() >= digest.record.length)
        return false;
    const std::vector<TopField> fields = TopFieldsOf(record);
    const auto holds = [&](int number) {
        return std::ranges::any_of(fields, [&](const TopField& field) { return field.number == number; });
    };
    int firstMissing = std::numeric_limits<int>::max();
    for (const int number : partNumbers)
        if (!holds(number))
            firstMissing = std::min(firstMissing, number);
    return std::ranges::all_of(fields, [&](const TopField& field) { return field.number < firstMissing; });
}

void Ignore(std::string_view why) { Log::Warning("{} {}, and is ignored", SlotFile::recordDigest, why); }

} // namespace

std::string RecordDigest(std::string_view record, std::string_view person) {
    std::string digest = LineOf(BytesOf(record)) + fmt::format("{} {}\n", SlotFile::person, Sha256(person));
    for (const std::size_t cut : CutsThatParse(record))
        digest += LineOf(BytesOf(record.substr(0, cut)));
    return digest;
}

void CheckRecordIsWhole(const SlotFiles& files) {
    const std::string* record = Find(files, SlotFile::record);
    RoleInfo parsed;
    if (record != nullptr && !parsed.ParseFromString(*record))
        throw DamagedSave(fmt::format("{} does not parse", SlotFile::record));
    const std::string* digestText = Find(files, SlotFile::recordDigest);
    if (digestText == nullptr)
        return;
    const std::optional<Digest> digest = ParseDigest(*digestText);
    if (!digest)
        return Ignore("cannot be read");
    const std::string_view bytes = record != nullptr ? std::string_view(*record) : std::string_view();
    if (record != nullptr && digest->record == BytesOf(bytes))
        return;
    // Another writer of the format saves the person file and the record anew, but leaves the digest as it was.
    if (!NamesThePersonFile(*digest, files))
        return Ignore("does not name the person file that the slot holds");
    // A whole record loads, whatever the digest says; one that lacks parts has them created, unless it is what is
    // left of the record that the game saved with this person file.
    if ((record == nullptr || !HasEveryPart(parsed)) && IsCutFrom(bytes, *digest))
        throw DamagedSave(fmt::format("{} is {} of the record saved with this person file", SlotFile::record,
                                      record == nullptr ? "missing in place" : "what is left"));
    Ignore("describes another record saved with the same person file");
}

bool IsWholeRecord(std::string_view record) {
    RoleInfo parsed;
    return parsed.ParseFromArray(record.data(), static_cast<int>(record.size())) && HasEveryPart(parsed);
}

bool HoldsItsOwnRecord(const SlotFiles& files) {
    const std::string* record = Find(files, SlotFile::record);
    const std::string* digestText = Find(files, SlotFile::recordDigest);
    if (record == nullptr || digestText == nullptr)
        return false;
    const std::optional<Digest> digest = ParseDigest(*digestText);
    return digest && digest->record == BytesOf(*record) && NamesThePersonFile(*digest, files);
}

} // namespace ink
