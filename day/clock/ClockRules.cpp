/*
 * Works out the clock's hours, colours, shade, value steps and monthly bill from the arguments
 * alone, and keeps no state between calls. Where a result is optional, an empty one tells the
 * caller to leave what is on screen as it is.
 */
#include "day/clock/ClockRules.h"

#include <algorithm>
#include <array>

#include "framework/ui/UIUtil.h"

namespace ink::ClockRules {

int RisingHour(WorkType rhythm) { return rhythm == WorkType::Common ? 8 : 7; }

int Bedtime(WorkType rhythm) { return rhythm == WorkType::Common ? 22 : 24; }

// Hours 8 and 18 match no case, so when the clock moves hour by hour the text keeps the colour of
// 7 through 8, and that of 17 through 18.
std::optional<Color> EnergyTextColor(int hour) {
    if (hour > 20 || hour < 6)
        return UIUtil::color_whiteTxt;
    if (hour == 6 || hour == 20)
        return UIUtil::color_CA87A7;
    if (hour == 7 || hour == 19)
        return UIUtil::color_906363;
    if (hour > 8 && hour < 18)
        return UIUtil::color_643D3D;
    return std::nullopt;
}

std::optional<float> Darkness(float hour) {
    constexpr float firstLight = 6;
    constexpr float fullDaylight = 8;
    constexpr float lastDaylight = 17;
    constexpr float twilightHours = 3;
    if (hour < firstLight)
        return std::nullopt;
    // Dawn counts down to 8 and dusk counts up from 17, both over three hours: 6 gives 0.67, 7
    // gives 0.33, 18 gives 0.33 and 20 gives 1. Midday comes out negative and is clamped to 0.
    const float hoursOfTwilight = hour > lastDaylight ? hour - lastDaylight : fullDaylight - hour;
    return std::clamp(hoursOfTwilight / twilightHours, 0.0F, 1.0F);
}

double StepScore(double shown, double real) {
    constexpr double step = 0.1;
    // The step is not shortened near the limit, so 9.95 can become 10.05; LerpScoreToFakeScore
    // cuts that back for a rated book.
    if (real > shown && shown < perfectScore)
        return shown + step;
    return real < shown ? shown - step : shown;
}

// The second test takes back a rise that overshoots, so the shown value settles at the real one or just below it.
double StepHotness(double shown, double real) {
    // The step depends on the real value and not on the gap. Falling from 50 to 30 goes by 3 down
    // to 29; from there a rise to 32 is taken back at once, and 29 stays.
    const double step = real / 10;
    if (shown < real)
        shown += step;
    if (shown > real)
        shown -= step;
    return shown;
}

int MonthlyBill(int petLevel, int houseLevel) {
    constexpr std::array petCosts{0, 100, 500, 2000, 5000};
    constexpr int rentPerLevel = 300;
    constexpr int largestHouse = 7;
    constexpr int largestRent = 3000;
    // A pet level outside 1 to 4 costs nothing, and the test also keeps the index within the
    // table. Pet level 2 with house level 3 makes 500 + 900 = 1400.
    const bool hasPet = petLevel > 0 && petLevel < std::ssize(petCosts);
    const int pet = hasPet ? petCosts.at(static_cast<std::size_t>(petLevel)) : 0;
    return pet + (houseLevel == largestHouse ? largestRent : houseLevel * rentPerLevel);
}

} // namespace ink::ClockRules
