#pragma once

#include <algorithm>
#include <cstddef>

namespace ink {

// The largest file of each kind that the game reads from its data folder. A larger one is refused before a byte of it
// is read, and is then what its kind's own rules make of a damaged file: a summary or a draft is set aside, the
// preferences are set aside and the defaults used, and any other file of a slot refuses the slot, which stays as it is.
//
// How they were chosen: a five-year career that the bot plays (steady, seed 1) ends with a record of 3.3 KB, a list of
// 14 finished books of 2.9 KB, a book in progress of 0.6 KB, a summary, person, house and theme file of less than
// 0.5 KB each, preferences of 0.13 KB and a digest of 0.7 KB; a draft holds 0.1 KB, and the largest design table is
// 40 KB. Each bound is four hundred times that or more (a thousand times for the files that grow with a career), and
// no less than 64 KiB, so that no file that a sound writer of the format makes comes near it, however long the career
// and the names in it; only the digest, whose length the layout of the record fixes, has a narrower one, and a digest
// over it is merely ignored. Yet all the files of a slot, each at its bound, fit into memory many times over. The
// cached copies of the installed files are compared with those, and so are never read beyond the installed file's
// length.

/// "ArchiveMsg.json": a pen name, a time and three numbers.
inline constexpr std::size_t largestSummary = std::size_t{64} << 10;
/// The person, house, theme and draft files, and the book in progress: their arrays have a length that the game sets,
/// or one entry for each theme, letter or piece of furniture.
inline constexpr std::size_t largestStateFile = std::size_t{1} << 20;
/// "FinshLits.json", which grows by some 200 bytes with every book finished: room for tens of thousands of books.
inline constexpr std::size_t largestFinishedBooks = std::size_t{16} << 20;
/// "RoleDataModel", which grows with the books, items and tasks of a career.
inline constexpr std::size_t largestRecord = std::size_t{16} << 20;
/// Its digest: a line for the record, one for the person file, and at most one for each of the ten fields at the top of
/// the record, each line of less than a hundred bytes. One that is larger is ignored, never read.
inline constexpr std::size_t largestRecordDigest = 4096;
/// The device's store of volumes, flags and the ten best authors.
inline constexpr std::size_t largestPreferences = std::size_t{1} << 20;
/// A design table in "res/DataTable", as the game loads it.
inline constexpr std::size_t largestTable = std::size_t{16} << 20;
/// Any file of a slot, a copy set aside among them, as the upload of a slot sends it.
inline constexpr std::size_t largestSlotFile =
    std::max({largestSummary, largestStateFile, largestFinishedBooks, largestRecord, largestRecordDigest});

} // namespace ink
