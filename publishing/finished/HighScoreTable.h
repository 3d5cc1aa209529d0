#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ink {

/// An author's pen name and fans.
struct HigestScoer {
    std::string Name;
    int Scoer = 0;

    bool operator==(const HigestScoer&) const = default;
};

/// The ten best authors of the device, kept as one text: each entry is a name, "!", a score and "@".
namespace HighScoreTable {

inline constexpr const char* preferenceKey = "ScoreL";

/// Skips entries that do not parse.
std::vector<HigestScoer> Parse(std::string_view table);
/// A full table loses the last of its lowest entries, unless `tempScore` is lower still.
std::string MinScoreHandle(std::string_view tempS, int tempScore);
/// A known name keeps its place and the higher of its scores; a new one is appended if there is room for it.
std::string Merge(std::string_view table, const HigestScoer& entry);

} // namespace HighScoreTable

} // namespace ink
