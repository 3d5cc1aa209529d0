/*
 * Checks the rules that turn a book's figures into money, prizes, verdicts, fame, a place among
 * rivals and an upload path. The functions are called directly with literal values and no game is
 * started, so the tests share no state and can run in any order. Most inputs sit right at a bound
 * or one step beside it.
 */
#include <gmock/gmock.h>

#include "publishing/events/AwardRules.h"
#include "publishing/events/E_Scoer.h"
#include "publishing/events/E_Tv.h"
#include "publishing/events/Earnings.h"
#include "publishing/works/SaveUpload.h"
#include "publishing/works/WealthList.h"

namespace ink {
namespace {

// The first two rows differ only in the fourth value. Doubling it raises the copies from 2100 to
// 3150 and the fee from 5607 to 10,269, so neither simply doubles with it.
TEST(CareerRules, EarningsFollowReadersSiteAndTitle) {
    const struct {
        MarketValue value;
        int tvFee;
        int copies;
        std::int64_t boxOffice;
    } cases[] = {
        {{10'000, 50, 500, 1, 0}, 5607, 2100, 289},
        {{10'000, 50, 500, 2, 0}, 10'269, 3150, 415},
        {{123'456, 600, 6000, 1.7F, 1.4F}, 125'786, 35'380, 15'327},
        {{0, 150, 0, 1, 0}, 801, 300, 41},
    };
    for (const auto& [value, tvFee, copies, boxOffice] : cases) {
        EXPECT_EQ(TvFee(value), tvFee);
        EXPECT_EQ(CopiesSoldAtLaunch(value), copies);
        EXPECT_EQ(FirstDayBoxOffice(value), boxOffice);
    }
    // A fee too large for an int stops at the largest int.
    EXPECT_EQ(TvFee({1e15, 0, 0, 1, 0}), std::numeric_limits<int>::max());
}

// Falling short in chapters costs a step and not the whole prize: a score of 9.5 is First at
// chapter 30 and Second at 29, and 9.9 at chapter 20 is only Third. From 8.5 on, one chapter is
// enough for Third, while 8.2 at chapter 10 gets nothing.
TEST(CareerRules, PrizesNeedBothScoreAndLength) {
    using enum Prize;
    const std::tuple<double, int, Prize> cases[] = {{9.5, 30, First},  {9.5, 29, Second}, {9.4, 90, Second},
                                                    {9.0, 21, Second}, {9.9, 20, Third},  {8.5, 1, Third},
                                                    {8.0, 11, Third},  {8.2, 10, None},   {7.9, 99, None}};
    for (const auto& [score, chapter, prize] : cases)
        EXPECT_EQ(PrizeFor(score, chapter), prize) << score << " at chapter " << chapter;
}

// The second figure is a fixed part plus a share of the fans with a ceiling. Third gives 1000 plus
// a tenth: 11,000 for 100,000 fans, but 31,000 for 400,000, as the share stops at 30,000. Second
// adds a fifth up to 60,000, First three tenths up to 90,000. The last argument scales only the
// third figure.
TEST(CareerRules, PrizesBringAShareOfTheFansUpToALimit) {
    using testing::FieldsAre;
    EXPECT_THAT(GainsOf(Prize::Third, 100'000, 1.5F), FieldsAre(1000, 11'000, 3750));
    EXPECT_THAT(GainsOf(Prize::Third, 400'000, 1.5F), FieldsAre(1000, 31'000, 3750));
    EXPECT_THAT(GainsOf(Prize::Second, 1000, 1), FieldsAre(3000, 3200, 5000));
    EXPECT_THAT(GainsOf(Prize::Second, 1e7, 1), FieldsAre(3000, 63'000, 5000));
    EXPECT_THAT(GainsOf(Prize::First, 1000, 1.5F), FieldsAre(5000, 5300, 15'000));
    EXPECT_THAT(GainsOf(Prize::First, 1e7, 1.5F), FieldsAre(5000, 95'000, 15'000));
}

TEST(CareerRules, VerdictsAndFameWordsChangeAtTheirBounds) {
    const std::pair<double, const char*> verdicts[] = {{4, "4.0分。额，"},       {4.1, "4.1分。\n唔"},
                                                       {6.99, "7.0分。\n唔"},    {7, "7.0分。\n评分虽然"},
                                                       {8, "8.0分！\n很不错的"}, {9, "9.0分！\n太棒了"}};
    for (const auto& [score, start] : verdicts)
        EXPECT_THAT(FirstScoreVerdict(score), testing::StartsWith(start));
    EXPECT_EQ(FirstScoreVerdict(0), "");

    const std::pair<double, const char*> words[] = {{100, "默默无闻"},       {100.5, "名不见经传"},
                                                    {10'000, "小有名气"},    {10'001, "声名鹊起"},
                                                    {1'000'000, "大名鼎鼎"}, {1'000'001, "家喻户晓"}};
    for (const auto& [fans, word] : words)
        EXPECT_EQ(E_Tv::Mingqi(fans), word);
}

// Places count from 0. An author with 900 comes after the rival with 900, at place 1, and one with
// 50 or less goes behind the last rival, at 3, which is the size of the list.
TEST(CareerRules, ARivalWithTheSameMoneyStaysAhead) {
    const std::vector<RoleRank> rivals{{"甲", 900}, {"乙", 500}, {"丙", 50}};
    const std::pair<std::int64_t, std::size_t> places[] = {{5'000'000'000, 0}, {900, 1}, {100, 2}, {50, 3}, {-1, 3}};
    for (const auto& [money, place] : places) {
        EXPECT_EQ(WealthList::PlaceOf(money, rivals), place);
        EXPECT_EQ(WealthList::WithAuthor(rivals, {"我", money}).at(place).Money, money);
    }
}

// Slashes, backslashes and control characters become underscores, one for each character and not
// for each byte, as U+0085 shows. Dots stay unless the whole name is one or two of them, which
// would stand for a folder.
TEST(CareerRules, APenNameCannotLeaveItsUploadFolder) {
    const std::pair<const char*, const char*> names[] = {
        {"追风 的猫.", "追风 的猫."}, {"../a\\b", ".._a_b"}, {"a\r\n\x7F\u0085", "a____"}, {"..", "__"}, {".", "_"}};
    for (const auto& [name, sent] : names)
        EXPECT_EQ(UploadPath(name, 3), "/Archives/" + std::string(sent) + "/archives_3");
}

} // namespace
} // namespace ink
