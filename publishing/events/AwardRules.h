#pragma once

#include <cstdint>

namespace ink {

/// A book's result in the quarterly award; the numbers are those that tasks ask for.
enum class Prize { First = 1, Second = 2, Third = 3, None = 30 };

Prize PrizeFor(double shownScore, int chapter);
/// "一", "二" or "三", and "空" for none.
const char* PrizeNumeral(Prize prize);

struct PrizeGains {
    double readers = 0;
    double fans = 0;
    std::int64_t money = 0;
};

PrizeGains GainsOf(Prize prize, double fans, float siteParam);

} // namespace ink
