/*
 * Reads, trims and merges the high-score table, which travels as one text. Merge is the way in for
 * a new score: it raises a known author's entry, or has MinScoreHandle make room and appends a new
 * one. The entries are not sorted here; HighestScoer does that for display.
 */
#include "publishing/finished/HighScoreTable.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace ink::HighScoreTable {
namespace {

constexpr std::size_t capacity = 10;

std::string Format(const std::vector<HigestScoer>& entries) {
    std::string table;
    for (const HigestScoer& entry : entries)
        table += entry.Name + '!' + std::to_string(entry.Scoer) + '@';
    return table;
}

// The two separators become their full-width forms.
std::string StoredName(std::string_view penName) { return ReplaceAll(ReplaceAll(penName, "!", "！"), "@", "＠"); }

} // namespace

std::vector<HigestScoer> Parse(std::string_view table) {
    // "A!5@B!7@" splits into "A!5", "B!7" and an empty rest, which is dropped. The removal needs
    // Split to return at least one piece, even for an empty table.
    std::vector<std::string> pieces = Split(table, '@');
    // What follows the last separator is no finished entry.
    pieces.pop_back();
    std::vector<HigestScoer> entries;
    for (const std::string& piece : pieces) {
        const std::vector<std::string> halves = Split(piece, '!');
        if (const std::optional<int> score = halves.size() == 2 ? ParseNumber<int>(halves[1]) : std::nullopt)
            entries.push_back({halves[0], *score});
    }
    return entries;
}

std::string MinScoreHandle(std::string_view tempS, int tempScore) {
    std::vector<HigestScoer> entries = Parse(tempS);
    if (entries.size() != capacity)
        return std::string(tempS);
    // Searching backwards finds the last of several equal lowest entries, so the earlier ones
    // stay. base() points one past the entry found, hence the std::prev below.
    const auto lowest = std::ranges::min_element(entries.rbegin(), entries.rend(), {}, &HigestScoer::Scoer);
    // A score equal to the lowest still pushes that entry out.
    if (tempScore < lowest->Scoer)
        return std::string(tempS);
    entries.erase(std::prev(lowest.base()));
    return Format(entries);
}

std::string Merge(std::string_view table, const HigestScoer& entry) {
    const std::string name = StoredName(entry.Name);
    std::vector<HigestScoer> entries = Parse(table);
    // The stored form of the name is compared, because the table holds names with their separators
    // already replaced.
    if (const auto known = std::ranges::find(entries, name, &HigestScoer::Name); known != entries.end()) {
        known->Scoer = std::max(known->Scoer, entry.Scoer);
        return Format(entries);
    }
    entries = Parse(MinScoreHandle(table, entry.Scoer));
    // If the score was too low, the table still has ten entries and the new one is left out. With
    // a lowest score of 50, a 40 changes nothing, while a 60 takes that entry's room and goes to
    // the end.
    if (entries.size() < capacity)
        entries.push_back({name, entry.Scoer});
    return Format(entries);
}

} // namespace ink::HighScoreTable
