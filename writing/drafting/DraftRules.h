#pragma once

#include <string_view>

/// The arithmetic of a draft.
namespace ink::DraftRules {

/// A target is drawn from the ten values that start here: the ten above the skill's own.
int LowestTarget(int skill);
inline constexpr int targetSpread = 10;

/// A thirtieth of the way to the target, cut to one decimal.
double HourlyIncrease(double value, int target);

/// How the notice about a type and theme of that fit ends; empty for a fit that is none of the five levels.
std::string_view Verdict(double fit);

} // namespace ink::DraftRules
