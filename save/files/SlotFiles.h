#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ink {

/// The bytes of a slot's files, by file name. docs/save-format.md describes each of them.
using SlotFiles = std::map<std::string, std::string, std::less<>>;

namespace SlotFile {

inline constexpr const char* summary = "ArchiveMsg.json";
inline constexpr const char* person = "JsonPerson.json";
inline constexpr const char* house = "HouseFile.json";
inline constexpr const char* themes = "ThemeFile.json";
inline constexpr const char* draft = "DraftFile.json";
inline constexpr const char* book = "UpdateFile.json";
inline constexpr const char* finishedBooks = "FinshLits.json";
inline constexpr const char* record = "RoleDataModel";
/// Written with the record, in the same replacement of the slot; RecordDigest says what it holds.
inline constexpr const char* recordDigest = "RoleDataModel.digest";
/// Why a summary or a draft is set aside, and so the end of the names that it is kept under.
inline constexpr const char* damaged = "damaged";
/// What the names of summaries set aside start with: a summary that did not parse, or one that could not be read when
/// the slot was overwritten, is kept under this name, or this name and ".2", ".3" and so on ("-2", "-3" in folders
/// of earlier versions).
inline constexpr const char* setAsideSummary = "ArchiveMsg.json.damaged";
/// What the names of drafts set aside start with: a draft that could not be used, kept in the same way.
inline constexpr const char* setAsideDraft = "DraftFile.json.damaged";
/// Left by early versions; it is migrated and deleted, but never read.
inline constexpr const char* legacyScores = "ScoerFile.json";

/// Whether the file holds bytes that the game could not use and set aside; they stay with the slot.
inline bool IsSetAside(std::string_view name) {
    return name.starts_with(setAsideSummary) || name.starts_with(setAsideDraft);
}

} // namespace SlotFile
} // namespace ink
