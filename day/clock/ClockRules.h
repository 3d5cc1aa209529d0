#pragma once

#include <optional>

#include "day/clock/WorkType.h"
#include "platform/base/Color.h"

/// The arithmetic of the clock and the wallet.
namespace ink::ClockRules {

/// Real seconds for a game hour.
inline constexpr float speedX1 = 2;
inline constexpr float speedX2 = 1;
inline constexpr float speedX4 = 0.5F;

inline constexpr double perfectScore = 10;

/// The hour at which the author gets up, and the one at which the author goes to bed.
int RisingHour(WorkType rhythm);
int Bedtime(WorkType rhythm);

/// The colour that the energy text takes at this hour; nothing when it keeps the one it has.
std::optional<Color> EnergyTextColor(int hour);
/// How dark the room is, from 0 to 1; nothing in the small hours, which stay as dark as the evening left them.
std::optional<float> Darkness(float hour);

/// The shown value after one step towards the real one.
double StepScore(double shown, double real);
double StepHotness(double shown, double real);

int MonthlyBill(int petLevel, int houseLevel);

} // namespace ink::ClockRules
