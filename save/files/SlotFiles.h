#pragma once

#include <functional>
#include <map>
#include <string>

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
/// Why a summary is set aside, and so the end of the names that it is kept under.
inline constexpr const char* damaged = "damaged";
/// What the names of summaries set aside start with: a summary that did not parse, or one that could not be read when
/// the slot was overwritten, is kept under this name, or this name and ".2", ".3" and so on ("-2", "-3" in folders
/// of earlier versions).
inline constexpr const char* setAsideSummary = "ArchiveMsg.json.damaged";
/// Left by early versions; it is migrated and deleted, but never read.
inline constexpr const char* legacyScores = "ScoerFile.json";

} // namespace SlotFile
} // namespace ink
