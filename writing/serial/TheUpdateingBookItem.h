#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ink {

/// How far one of a book's five contracts has come. Only the film is ever released.
enum class ContractState { None, Offered, Signed, Released };

/// The book that is being serialised. The members' names are the keys of its saved form.
struct TheUpdateingBookItem {
    /// The entries of Shourus.
    enum Income : std::size_t { ChapterPay, RevenueShare, CopiesSold, TvFee, BoxOffice, TotalIncome };
    /// The entries of Xiaoshou.
    enum Run : std::size_t { SalesPeriod, Screening };
    /// The entries of San.
    enum Figure : std::size_t { PeriodCopies, CreditedCopies, DailyBoxOffice };

    /// In NowZiShu, End and Xiaoshou: not started.
    static constexpr int none = -1;

    /// One line of JSON.
    std::string ToJson() const;
    /// Throws a std::exception unless every member is there, well formed, and the site is a known one.
    static TheUpdateingBookItem FromJson(std::string_view text);

    bool IsChapterStarted() const { return NowZiShu != none; }
    bool IsEndAnnounced() const { return End != none; }
    bool IsWrittenToTheEnd() const { return Chapter == End; }
    /// Those of the running sales period included.
    std::int64_t CopiesSoFar() const;
    void AddIncome(Income source, std::int64_t amount);

    /// Empty only in the blank record that stands in before the first upload.
    std::string Name;
    std::string Typetext;
    std::string Themetext;
    /// The shown hotness, which follows HotNow.
    double Hot = 0;
    double HotNow = 0;
    /// The four creating values, in the order of the skills.
    std::array<int, 4> Natures{};
    /// Readers.
    double Users = 0;
    /// The website.
    std::string Net;
    /// The parts of the first score that come from Natures and from the fit of type and theme.
    double JichuScore = 0;
    double FitScoer = 0;
    /// Days since the last chapter.
    double Updateday = 0;
    /// The site's base need of inspiration.
    double LightScoer = 0;
    /// The true score, and the shown one that follows it. Offers and income go by the shown one.
    double Scoer = 0;
    double GoalScoer = 0;
    std::string Now;
    /// The chapter that is being written, or comes next.
    int Chapter = 0;
    double Rank = 0;
    /// Words per chapter, and words written of this chapter.
    int Zishu = 0;
    int NowZiShu = 0;
    /// 1 once the first score has been announced.
    int Getscoer = 0;
    /// The update contract, revenue share, publication, television and film.
    ContractState Sign1 = ContractState::None;
    ContractState Sign2 = ContractState::None;
    ContractState Sign3 = ContractState::None;
    ContractState Sign4 = ContractState::None;
    ContractState Sign5 = ContractState::None;
    /// The inspiration invested in this chapter.
    double Light = 0;
    /// The sum of Natures.
    int Total = 0;
    std::array<std::int64_t, 6> Shourus{};
    /// The place in this quarter's award.
    std::string Reward = "空";
    /// The sales period rises from 0 to 1; the screening falls from 1 to 0.
    std::array<double, 3> Xiaoshou{};
    std::array<std::int64_t, 3> San{};
    /// Awards won.
    int Jiang = 0;
    /// The value of Chapter at which the book is over.
    int End = none;
    /// Open plot pits.
    int Keng = 0;
};

/// The length of a chapter on that website; 0 for an unknown name.
int WordsPerChapter(std::string_view site);

} // namespace ink
