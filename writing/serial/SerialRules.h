#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "writing/serial/TheUpdateingBookItem.h"

/// The arithmetic of a serial. Whatever is left to chance comes in as an argument. Where a formula uses floats, their
/// rounding is part of the rule.
namespace ink::SerialRules {

using Book = TheUpdateingBookItem;

/// The rank of a new book.
inline constexpr double unranked = 999;
/// A strategy ends, and the next is chosen, when the chapter number reaches a multiple of this.
inline constexpr int chaptersPerStrategy = 5;
/// The shown score at which a site is content with a book.
inline constexpr double passingScore = 6;
/// Stands in for the fit of type and theme under the strategy that lowers the need of inspiration.
inline constexpr double frugalFit = 0.1;

// A new book.

int SumOf(const std::array<int, 4>& values);
double FirstReaders(double fans, int readerCeiling, float luck);
double FitScore(double fit);
/// The hotness that a score, the month's trend and a place in the ranking make for.
double TargetHotness(double score, int trendBonus, double rank);

// Writing a chapter.

int WordsInAnHour(int speed, int deskBonus, int energy, bool fasterStrategy);
double InspirationNeed(const Book& book, double fit);
double MeanSkill(const std::array<int, 4>& skills);

// Completing a chapter.

int RevenueShare(double readers);
/// The factor on the growth of readers and fans.
double RankFactor(double rank);
double ReaderGrowth(double rank, double siteWeight, double score, double hotness);
/// The part of a growth that becomes fans; it shrinks as they near the limit.
double FanGrowth(double growth, double fans);
double FansAfterDrift(double fans, int tenThousandthsLost);
/// At most half a point either way.
double ScoreChange(double invested, double need);
/// The score, held to what the book's values and fit allow.
double CappedScore(const Book& book);
double RankForScore(double shownScore);

bool EarnsUpdateContract(const Book& book, double shownReaders);
bool EarnsRevenueShare(const Book& book);
bool EarnsPublication(const Book& book);
bool EarnsTelevision(const Book& book);
bool EarnsFilm(const Book& book);
bool EarnsFirstScore(const Book& book);

double PitChance(double invested, double meanSkill);
int MostPitsFilled(int chapter);
double ScoreWithOpenPits(double score, int pits, int chapters);

// From day to day.

/// Nothing when the book is out of the ranking. It drops a place for every idle day.
std::optional<int> ShownRank(double rank, double idleDays);
double DailyNewReaders(const Book& book, double fans);
std::int64_t CopiesCredited(std::int64_t periodCopies, double progress);
int DaysToPremiere(int premiereDay, int today, int daysPerMonth);

/// What passing a reader record leads to.
struct NextRecord {
    int readers = 0;
    /// The places for outings that are now open, if that changes.
    std::optional<int> outings;
};
inline constexpr int noMoreRecords = 1'000'001;
NextRecord RecordAfter(int record);

// The end.

int FinishingBonus(double shownScore, float siteParameter, int chapters);
float FansForFinishing(double readers, int pits);

} // namespace ink::SerialRules
