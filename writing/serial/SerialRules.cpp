/*
 * Works out the numbers behind a serial: words and the need of inspiration, growth of readers and
 * fans, score, rank, offers, pits, sales and the final reward. The functions keep no state and
 * change no book; callers pass in the values, or a book to read, and store the result themselves.
 * Random draws are made by the caller, so equal arguments give equal results. The contract checks
 * build on one another through the states in the book, which is why a caller has to record an
 * offer before asking again.
 */
#include "writing/serial/SerialRules.h"

#include <algorithm>
#include <numeric>

#include "platform/base/Numbers.h"

namespace ink::SerialRules {

namespace {

constexpr int lastRankedPlace = 20;

// Ranks may be fractions, and a new book starts at 999, so the range is tested at both ends.
bool IsRanked(double rank) { return rank >= 1 && rank <= lastRankedPlace; }

/// Each offer is made once, and none while the book is being brought to an end.
bool IsOpen(const Book& book, ContractState contract) {
    return contract == ContractState::None && !book.IsEndAnnounced();
}

} // namespace

int SumOf(const std::array<int, 4>& values) {
    return std::accumulate(values.begin(), values.end(), 0, SaturatingAdd<int>);
}

double FirstReaders(double fans, int readerCeiling, float luck) {
    constexpr float followingShare = 0.05F;
    return std::min(static_cast<float>(fans) * followingShare, static_cast<float>(readerCeiling)) * luck;
}

// A smaller fit is the better one: 0 gives 4 points, 0.8 gives none, and anything larger takes
// points away.
double FitScore(double fit) { return 4 - 5 * fit; }

// A score of 8.7, a trend of 5 and third place make 32 + 5 + 18 = 55. The score is cut to whole
// points before it is multiplied.
double TargetHotness(double score, int trendBonus, double rank) {
    constexpr int hotnessPerPoint = 4;
    const double rankBonus = IsRanked(rank) ? lastRankedPlace + 1 - rank : 0;
    return rankBonus + SaturatingAdd(trendBonus, SaturatingMultiply(TruncateToInt(score), hotnessPerPoint));
}

// Below 30 energy the speed shrinks in proportion, and both desk and strategy stop counting: 15
// energy at speed 600 gives 300 words. Rested, with a desk bonus of 100 and the faster strategy,
// it is 700 + 350 = 1050.
int WordsInAnHour(int speed, int deskBonus, int energy, bool fasterStrategy) {
    constexpr int freshEnergy = 30;
    if (energy < freshEnergy)
        return TruncateToInt(energy / static_cast<double>(freshEnergy) * speed);
    const int words = SaturatingAdd(speed, deskBonus);
    return fasterStrategy ? SaturatingAdd(words, TruncateToInt(static_cast<float>(words) * 0.5F)) : words;
}

// The need rises in a straight line with the chapters: a base of 100 and a fit of 0.2 give 200 at
// chapter 10.
double InspirationNeed(const Book& book, double fit) {
    return book.LightScoer + fit * book.Chapter * book.LightScoer * 0.5;
}

double MeanSkill(const std::array<int, 4>& skills) { return SumOf(skills) * 0.25; }

int RevenueShare(double readers) {
    constexpr double yuanPerReader = 0.05;
    return TruncateToInt(readers * yuanPerReader);
}

// First place gives 5.75 and twentieth place 1, while a book outside the ranking gets 2.
double RankFactor(double rank) {
    constexpr double unrankedFactor = 2;
    return IsRanked(rank) ? (24 - rank) * 0.25 : unrankedFactor;
}

// An unranked book with a site weight of 3, a score of 8 and a hotness of 50 gains 2 * 24 * 5 =
// 240 readers.
double ReaderGrowth(double rank, double siteWeight, double score, double hotness) {
    return RankFactor(rank) * (siteWeight * 10 * score / 10 * hotness / 10);
}

// At 3,000,000 fans half of the growth is kept, and at 6,000,000 none.
double FanGrowth(double growth, double fans) {
    constexpr double mostFans = 6'000'000;
    return growth * (mostFans - fans) / mostFans;
}

double FansAfterDrift(double fans, int tenThousandthsLost) {
    return std::max(0.0, fans + fans * tenThousandthsLost / -10000);
}

// Investing 80 of a needed 100 gives -0.2, exactly the need gives 0, and twice the need is held to
// 0.5.
double ScoreChange(double invested, double need) {
    constexpr double largestStep = 0.5;
    const double share = invested / need;
    return invested >= need ? std::min(largestStep, share - 1) : -std::min(largestStep, 1 - share);
}

double CappedScore(const Book& book) {
    constexpr double mostFromInspiration = 2;
    const bool above = book.Scoer - book.JichuScore - book.FitScoer > mostFromInspiration;
    return above ? book.JichuScore + book.FitScoer + mostFromInspiration : book.Scoer;
}

// A score of 8 gives place 20 and 9 gives place 10. A 6 gives 40, which IsRanked treats as outside
// the ranking.
double RankForScore(double shownScore) { return (shownScore - 8) * -10 + lastRankedPlace; }

// Either five chapters or 100 shown readers will do, but the shown score must be sufficient in
// both cases.
bool EarnsUpdateContract(const Book& book, double shownReaders) {
    constexpr int chapter = 5;
    constexpr double readers = 100;
    return IsOpen(book, book.Sign1) && book.GoalScoer >= passingScore &&
           (book.Chapter >= chapter || shownReaders >= readers);
}

bool EarnsRevenueShare(const Book& book) {
    constexpr double score = 7;
    constexpr int chapter = 10;
    return IsOpen(book, book.Sign2) && book.Sign1 == ContractState::Signed && book.GoalScoer >= score &&
           book.Chapter >= chapter;
}

bool EarnsPublication(const Book& book) {
    constexpr double readers = 3000;
    constexpr int chapter = 15;
    return IsOpen(book, book.Sign3) && book.Sign2 == ContractState::Signed && book.Users > readers &&
           book.Chapter >= chapter;
}

bool EarnsTelevision(const Book& book) {
    constexpr double readers = 9000;
    constexpr int copies = 1000;
    // Only copies under CopiesSold count here. Those credited to the running period are kept
    // apart, and CopiesSoFar adds them.
    return IsOpen(book, book.Sign4) && book.Users > readers && book.Shourus[Book::CopiesSold] >= copies;
}

bool EarnsFilm(const Book& book) {
    constexpr double readers = 30000;
    constexpr int copies = 3000;
    return IsOpen(book, book.Sign5) && book.Sign4 == ContractState::Signed && book.Users > readers &&
           book.Shourus[Book::CopiesSold] >= copies;
}

bool EarnsFirstScore(const Book& book) {
    constexpr double readers = 10;
    return book.Getscoer == 0 && book.Users > readers && !book.IsEndAnnounced();
}

double PitChance(double invested, double meanSkill) { return invested / (2 * meanSkill); }

int MostPitsFilled(int chapter) { return chapter / 10 + 1; }

double ScoreWithOpenPits(double score, int pits, int chapters) {
    return (1 - static_cast<double>(pits) / chapters) * score;
}

// Rank 18.7 after one idle day is shown as 19; after three it would be 21, so nothing is shown.
std::optional<int> ShownRank(double rank, double idleDays) {
    const int place = TruncateToInt(rank + idleDays);
    return place <= lastRankedPlace ? std::optional(place) : std::nullopt;
}

double DailyNewReaders(const Book& book, double fans) { return (fans / 1000 + book.Hot / 10) * book.Scoer / 10; }

std::int64_t CopiesCredited(std::int64_t periodCopies, double progress) {
    // A float cannot hold every large count, and a period is settled only once all of its copies are credited.
    if (progress >= 1)
        return periodCopies;
    // A period that has not started has a progress of -1, which the lower bound turns into 0
    // copies. At 0.4, a period of 1000 copies credits 400.
    return TruncateToInt64(static_cast<float>(periodCopies) * std::max(0.0F, static_cast<float>(progress)));
}

// A day that is not ahead belongs to next month: from day 28 to day 5 of a 30-day month takes 7
// days. The same day counts as a full month.
int DaysToPremiere(int premiereDay, int today, int daysPerMonth) {
    const int days = SaturatingSubtract(premiereDay, today);
    return days > 0 ? days : days + daysPerMonth;
}

NextRecord RecordAfter(int record) {
    constexpr std::array records{100, 1000, 5000, 10'000, 100'000, 200'000, 500'000, 1'000'000};
    constexpr int outingsAfterFirstRecord = 4;
    // The loop stops one short so that records[i + 1] exists. A record of 100 leads to 1000 and 4
    // places, 500,000 to 1,000,000 and 10 places. The last record, or a number not in the table,
    // ends the series and leaves the places alone.
    for (std::size_t i = 0; i + 1 < records.size(); ++i)
        if (records[i] == record)
            return {records[i + 1], outingsAfterFirstRecord + static_cast<int>(i)};
    return {noMoreRecords, std::nullopt};
}

// A shown score of 8, a site parameter of 2 and 50 chapters give 8 * 10,000 / 10 = 8000.
int FinishingBonus(double shownScore, float siteParameter, int chapters) {
    return TruncateToInt(shownScore * (siteParameter * static_cast<float>(chapters) * 100) / 10);
}

// Readers beyond 100,000 add nothing, and 20 open pits take everything. 200,000 readers with 4
// pits give about 80,000 fans.
float FansForFinishing(double readers, int pits) {
    constexpr float mostFans = 100'000;
    constexpr float lossPerPit = 0.05F;
    return std::min(static_cast<float>(readers), mostFans) *
           (1 - std::min(static_cast<float>(pits) * lossPerPit, 1.0F));
}

} // namespace ink::SerialRules
