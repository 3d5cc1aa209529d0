/*
 * Checks the arithmetic of a serial through direct calls, without a running game: readers, words,
 * rank, score, offers, sales, finishing, investment, likes and the saved form of a book. The cases
 * are mostly small tables whose rows sit on either side of a limit. Results are compared exactly
 * where the code cuts to whole numbers, so a change from cutting to rounding shows up at once. The
 * offers and the saved book share the Item type that the game itself keeps.
 */
#include "writing/serial/SerialRules.h"

#include <functional>

#include <gmock/gmock.h>

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "publishing/serialhud/Comments.h"
#include "writing/investment/Investment.h"

namespace ink {
namespace {

using namespace SerialRules;
using Item = TheUpdateingBookItem;
using enum ContractState;

TEST(SerialRules, ANewBookDrawsOnTheFansUpToTheSitesCeiling) {
    EXPECT_EQ(FirstReaders(0, 12000, 0.4F), 0);
    EXPECT_EQ(FirstReaders(2000, 12000, 0.25F), 25);
    // The ceiling is 12000 * 0.25 = 3000. At the rate of the row above, 25 readers for 2000 fans,
    // a million fans would bring 12500.
    EXPECT_EQ(FirstReaders(1e6, 12000, 0.25F), 3000);
    // 4 - 5 * fit: a fit of 0.2 gives 3, and 0.4 gives 2.
    EXPECT_EQ(FitScore(0.2), 3);
    EXPECT_EQ(FitScore(0.4), 2);
}

TEST(SerialRules, TirednessCostsTheDeskAndTheStrategy) {
    // Speed and desk add up to 201, and the strategy makes half as much again, 301.5, cut to 301.
    // Below 30 energy both extras fall away and the bare speed shrinks in proportion: 150 * 29 /
    // 30 = 145.
    EXPECT_EQ(WordsInAnHour(150, 51, 30, false), 201);
    EXPECT_EQ(WordsInAnHour(150, 51, 30, true), 301);
    EXPECT_EQ(WordsInAnHour(150, 51, 29, true), 145);
    EXPECT_EQ(WordsInAnHour(150, 51, 0, true), 0);
}

TEST(SerialRules, OnlyTheTopTwentyCountAsRanked) {
    struct Case {
        double rank, factor, hotness;
    };
    // From 1 to 20 the factor falls by 0.25 a place, to 1 at 20, so 10.5 gives 1 + 9.5 * 0.25 =
    // 3.375. Hotness gains 21 - rank on top of 48. Outside that range, 0 included, the factor is a
    // flat 2 and hotness gains nothing.
    for (const Case& c : {Case{1, 5.75, 68}, {10.5, 3.375, 58.5}, {20, 1, 49}, {21, 2, 48}, {0, 2, 48}, {999, 2, 48}}) {
        EXPECT_EQ(RankFactor(c.rank), c.factor) << c.rank;
        EXPECT_EQ(TargetHotness(7.9, 20, c.rank), c.hotness) << c.rank;
    }
    EXPECT_EQ(RankForScore(8.5), 15);
    // 15.5 + 5 = 20.5 is still shown, cut to 20; one more step passes the twentieth place and
    // there is no rank to show.
    EXPECT_EQ(ShownRank(15.5, 5), 20);
    EXPECT_EQ(ShownRank(15.5, 6), std::nullopt);
}

TEST(SerialRules, TheScoreMovesByHalfAPointAtMost) {
    // The change is the surplus as a part of the need: (15 - 20) / 20 = -0.25. Investing nothing
    // would give -1 and is held at -0.5.
    for (const auto& [invested, change] : {std::pair{0, -0.5}, {15, -0.25}, {20, 0.0}, {25, 0.25}, {90, 0.5}})
        EXPECT_EQ(ScoreChange(invested, 20), change) << invested;
    // Each open pit costs its share of the chapters: 8 * (1 - 3 / 30) = 7.2.
    EXPECT_DOUBLE_EQ(ScoreWithOpenPits(8, 3, 30), 7.2);
}

TEST(SerialRules, EachOfferNeedsAllOfItsConditions) {
    using Change = std::function<void(Item&)>;
    // justEnough brings a new book exactly to the limit, and each shortfall takes away one
    // condition. An offer that stopped checking that condition would then accept the spoiled copy.
    struct Case {
        std::function<bool(const Item&)> earns;
        Change justEnough;
        std::vector<Change> shortfalls;
    };
    const Change lowerScore = [](Item& b) { b.GoalScoer -= 0.01; };
    const Change earlier = [](Item& b) { --b.Chapter; };
    const Change fewerReaders = [](Item& b) { --b.Users; };
    const Change fewerCopies = [](Item& b) { --b.Shourus[2]; };
    const std::vector<Case> cases{
        {[](const Item& b) { return EarnsUpdateContract(b, 99); },
         [](Item& b) { b.GoalScoer = 6, b.Chapter = 5; },
         {lowerScore, earlier, [](Item& b) { b.Sign1 = Offered; }}},
        {[](const Item& b) { return EarnsUpdateContract(b, 100); }, [](Item& b) { b.GoalScoer = 6; }, {lowerScore}},
        {EarnsRevenueShare,
         [](Item& b) { b.GoalScoer = 7, b.Chapter = 10, b.Sign1 = Signed; },
         {lowerScore, earlier, [](Item& b) { b.Sign1 = Offered; }, [](Item& b) { b.Sign2 = Offered; }}},
        {EarnsPublication,
         [](Item& b) { b.Users = 3001, b.Chapter = 15, b.Sign2 = Signed; },
         {fewerReaders, earlier, [](Item& b) { b.Sign2 = Offered; }, [](Item& b) { b.Sign3 = Offered; }}},
        {EarnsTelevision,
         [](Item& b) { b.Users = 9001, b.Shourus[2] = 1000; },
         {fewerReaders, fewerCopies, [](Item& b) { b.Sign4 = Offered; }}},
        {EarnsFilm,
         [](Item& b) { b.Users = 30001, b.Shourus[2] = 3000, b.Sign4 = Signed; },
         {fewerReaders, fewerCopies, [](Item& b) { b.Sign4 = Offered; }, [](Item& b) { b.Sign5 = Offered; }}},
        {EarnsFirstScore, [](Item& b) { b.Users = 11; }, {fewerReaders, [](Item& b) { b.Getscoer = 1; }}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        Item book;
        cases[i].justEnough(book);
        EXPECT_TRUE(cases[i].earns(book));
        for (const Change& spoil : cases[i].shortfalls) {
            // A fresh copy for each shortfall, so that one missing condition cannot hide behind
            // another.
            Item worse = book;
            spoil(worse);
            EXPECT_FALSE(cases[i].earns(worse));
        }
        // Once an end is set, a book that meets the conditions earns no further offer.
        book.End = 40;
        EXPECT_FALSE(cases[i].earns(book));
    }
}

TEST(SerialRules, ASalesPeriodCreditsEveryCopyHoweverMany) {
    EXPECT_EQ(CopiesCredited(1000, 0.4F), 400);
    // 16'777'217 is the first whole number that a float cannot hold; a step through float would
    // lose one copy.
    EXPECT_EQ(CopiesCredited(16'777'217, 1.0000000149), 16'777'217);
}

TEST(SerialRules, ThePremiereIsAMonthAfterTheSigning) {
    // The arguments are the day of signing, today and the days in a month. From day 4 to day 10
    // six days have passed, which leaves 4; day 3 already lies in the next month, after nine days,
    // and leaves 1. The day of signing counts as a full month ahead.
    EXPECT_EQ(DaysToPremiere(4, 4, 10), 10);
    EXPECT_EQ(DaysToPremiere(4, 10, 10), 4);
    EXPECT_EQ(DaysToPremiere(4, 3, 10), 1);
}

TEST(SerialRules, ReaderRecordsOpenOutingsUntilAMillion) {
    std::vector<std::pair<int, int>> ladder;
    // Climbs from record to record as the game does. A record that opens no outing is listed with
    // 0, which is the case for the last one.
    for (int record = 100; record != noMoreRecords; record = RecordAfter(record).readers)
        ladder.emplace_back(record, RecordAfter(record).outings.value_or(0));
    EXPECT_EQ(ladder,
              (decltype(ladder){
                  {100, 4}, {1000, 5}, {5000, 6}, {10000, 7}, {100000, 8}, {200000, 9}, {500000, 10}, {1000000, 0}}));
}

TEST(SerialRules, OpenPitsCostTheFansOfAFinishedBook) {
    // Every open pit takes 5% of the fans, so 20 or more leave none and the result never turns
    // negative. 100'000 is the most that one book brings.
    EXPECT_EQ(FansForFinishing(250'000, 0), 100'000);
    EXPECT_EQ(FansForFinishing(1000, 10), 500);
    EXPECT_EQ(FansForFinishing(1000, 25), 0);
    // 7.5 * 1.5 * 21 * 10 = 2362.5, cut to whole money.
    EXPECT_EQ(FinishingBonus(7.5, 1.5F, 21), 2362);
}

TEST(Investment, TheShownCostCanBeOneMoreThanWhatIsTaken) {
    using enum LightChooseType;
    for (const auto& [type, shown, taken] :
         {std::tuple{Little, 0, 0}, {Cautious, 9, 8}, {Middle, 11, 11}, {Positive, 13, 13}, {Much, 17, 16}}) {
        // The cost keeps its fraction, and the shown number is not always the one taken: the
        // cautious level shows 9 and takes 8.
        EXPECT_EQ(InvestmentLevel::Of(type).ShownCost(11.5), shown);
        EXPECT_EQ(TruncateToInt(InvestmentLevel::Of(type).Cost(11.5)), taken);
    }
    // The rows lie at half the need, at the need and at one and a half times it; 9, just short of
    // half, belongs to the band below.
    for (const auto& [invested, forecast] :
         {std::pair{9, "填坑几率大！"}, {10, "填坑几率小！"}, {20, "挖坑几率小！"}, {30, "挖坑几率大！"}})
        EXPECT_EQ(PitForecast(invested, 20), forecast);
}

TEST(CommentLikes, FallEvenlyAndDoNotOverflow) {
    int row = 0;
    // Row r of 7 gets (6 - r) / 7 of the readers, cut: 12345 * 6 / 7 = 10581. The last row gets 0.
    for (const int likes : {10581, 8817, 7054, 5290, 3527, 1763, 0})
        EXPECT_EQ(CommentLikes(12345.9, row++, 7), likes);
    // The product before the division is 12.6 billion, too large for a 32-bit integer.
    EXPECT_EQ(CommentLikes(2'100'000'000, 0, 7), 1'800'000'000);
}

// The order of fields and the spelling of numbers matter, because the written text is compared
// with this one character by character. It includes an escaped quote and backslash, an emoji, a
// count of readers with 17 digits and incomes beyond 32 bits.
constexpr std::string_view savedBook =
    R"({"Name":"\"坑\\😀","Typetext":"古代","Themetext":"武侠","Hot":52.5,"HotNow":60.0,"Natures":[21,22,23,24],)"
    R"("Users":1234.5678901234567,"Net":"18K","JichuScore":4.0,"FitScoer":2.75,"Updateday":1.0,"LightScoer":25.0,)"
    R"("Scoer":7.25,"GoalScoer":7.1,"Now":"未签约","Chapter":12,"Rank":999.0,"Zishu":10000,"Light":31.0,"Total":90,)"
    R"("Shourus":[1,2,3,4,5000000000,5000000010],"NowZiShu":4200,"Getscoer":1,"Sign1":2,"Sign2":1,"Sign3":0,"Sign4":2,)"
    R"("Sign5":3,"Reward":"空","Xiaoshou":[0.2,-1.0,-1.0],"San":[7,8,9],"Jiang":1,"End":14,"Keng":3})";

TEST(SavedBook, IsReadAndWrittenExactly) {
    const Item book = Item::FromJson(savedBook);
    EXPECT_EQ(book.Name, "\"坑\\😀");
    EXPECT_EQ(book.NowZiShu, 4200);
    EXPECT_EQ(book.Sign5, Released);
    EXPECT_EQ(book.ToJson(), savedBook);
}

TEST(SavedBook, IsRefusedWhenDamaged) {
    // Each row damages one thing: a missing field, null for a text, a list too short, null for a
    // list, a fraction or too large a number for a whole count, an unknown site, and a text cut
    // off before its end.
    for (const auto& [good, bad] : {std::pair{R"(,"Keng":3)", ""},
                                    {R"("未签约")", "null"},
                                    {"[0.2,-1.0,-1.0]", "[0.2,-1.0]"},
                                    {"[21,22,23,24]", "null"},
                                    {"4200", "42.5"},
                                    {"4200", "4200000000"},
                                    {"18K", "19K"},
                                    {"}", ""}})
        EXPECT_THROW(Item::FromJson(ReplaceAll(savedBook, good, bad)), std::exception) << good << " as " << bad;
}

} // namespace
} // namespace ink
