/*
 * Pins exact results of number formatting, saturating arithmetic, UTF-8 repair and seeded random
 * draws. The tests share no state. Their inputs sit at the edges: halves, integer limits, broken
 * bytes and an empty range.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/device/Random.h"

namespace ink {
namespace {

TEST(Numbers, FixedFormatsRoundAHalfAwayFromZeroOnTheDecimalForm) {
    // 7.35 is stored as slightly less than that, so rounding the binary value would give 7.3. A
    // negative that rounds to zero loses its sign.
    const std::vector<std::tuple<double, int, std::string>> cases{{0.25, 1, "0.3"},   {7.35, 1, "7.4"},
                                                                  {-7.35, 1, "-7.4"}, {9.96, 1, "10.0"},
                                                                  {0.04, 1, "0.0"},   {-0.04, 1, "0.0"},
                                                                  {0.05, 1, "0.1"},   {0.0004, 1, "0.0"},
                                                                  {0, 1, "0.0"},      {2.5, 0, "3"},
                                                                  {0.5, 0, "1"},      {0.3, 0, "0"},
                                                                  {99.5, 0, "100"},   {1e17, 0, "100000000000000000"}};
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(FormatFixed(value, decimals), text) << value;
    EXPECT_EQ(FormatNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(FormatNumber(15 / 100.0F * 100), "15");
}

TEST(Numbers, ConversionsAndSumsSaturate) {
    EXPECT_EQ(TruncateToInt(-2.9), -2);
    EXPECT_EQ(TruncateToInt(3e9), INT32_MAX);
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
    EXPECT_EQ(TruncateToInt64(-1e300), INT64_MIN);
    // This is 2^63, one above INT64_MAX, where a plain cast would be undefined.
    EXPECT_EQ(TruncateToInt64(9223372036854775808.0), INT64_MAX);
    // Halves go to the even neighbour here, whereas FormatFixed turns 2.5 into 3.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt64(3.5), 4);
    EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(SaturatingSubtract(INT32_MIN, 1), INT32_MIN);
    EXPECT_EQ(SaturatingMultiply(INT32_MAX, -2), INT32_MIN);
}

TEST(Strings, LengthsAreUtf16UnitsAndBrokenBytesAreReplaced) {
    EXPECT_EQ(Utf16Length("a猫😀"), 4);
    // The cut-off sequence \xE7\x8C yields one replacement character, not one per byte.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("猫\xFF!\xE7\x8C")), "猫\uFFFD!\uFFFD");
}

TEST(Random, ASeedFixesTheDrawsEvenAcrossAReseed) {
    Random first(7);
    Random second(7);
    // The constructor's seed wins over this one.
    second.Reseed(99);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = first.Int(-2, 2);
        EXPECT_EQ(second.Int(-2, 2), drawn);
        seen.insert(drawn);
    }
    // The upper bound is exclusive, yet 7 to 7 gives 7.
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(first.Int(7, 7), 7);
}

} // namespace
} // namespace ink
