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
/// the slot was overwritten, is kept under this name, or this name and ".2", ".3" and so on; any name that starts so
/// counts as one.
inline constexpr const char* setAsideSummary = "ArchiveMsg.json.damaged";
/// What the names of drafts set aside start with: a draft that could not be used, kept in the same way.
inline constexpr const char* setAsideDraft = "DraftFile.json.damaged";
/// Of the legacy layout; it is moved and deleted, but never read.
inline constexpr const char* legacyScores = "ScoerFile.json";
/// Why the move of the legacy layout sets a file of a slot aside: a file of that layout takes its place, or it belongs
/// to another career than the one that moves in. It is kept as "<file>.replaced", or that and ".2", ".3" and so on.
inline constexpr const char* replaced = "replaced";
/// Why a record of the legacy layout is set aside in its slot, in the same way: the game has saved the slot since.
inline constexpr const char* superseded = "superseded";

/// Whether the file holds bytes that the game has set aside, because it could not use them or because a move took
/// their place. They stay with the slot through every replacement and deletion, and nothing loads them.
bool IsSetAside(std::string_view name);

} // namespace SlotFile
} // namespace ink
