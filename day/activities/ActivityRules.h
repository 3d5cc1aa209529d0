#pragma once

#include <string>
#include <vector>

#include "framework/tables/DesignTypes.h"

// The formulas of the to-do items.

namespace ink {

struct ActivitySetting;

/// The outcome of one money job.
struct ActivityGetMoneyData {
    bool ifCrit = false;
    int num = 0;
    /// The word for the quality of the piece.
    std::string critShow{};
};

/// The first entry of that type and id, or null.
const AwardData* FindAward(const std::vector<AwardData>& list, AwardType type, int id);

/// Draws one of the job's outcomes, of which the last two are critical. Once the pity counter has reached the job's
/// `LuckNum`, only those two are drawn from.
ActivityGetMoneyData GetLightMoneyGet(const ActivitySetting& job, int pityCounter);

/// What an outing really adds to the author's inspiration when it shows a gain of `shown`.
int InspirationWithTrophies(int shown, int trophyCabinetLevel);

/// A study is free up to grade 1, and each further grade adds one and a half times its base cost. A grade is 100
/// points of speed, or 10 points of a skill target that were not given by furniture.
int SpeedGrade(int speed);
int SkillGrade(int target, int furnitureBonus);
int StudyCostAt(int baseCost, int grade);
/// A study that has become this dear has nothing left to teach.
inline constexpr int studyCostCap = 28500;

} // namespace ink
