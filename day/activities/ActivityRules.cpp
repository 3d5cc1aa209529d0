/*
 * Holds the arithmetic behind the to-do items as free functions that store nothing. The award
 * search serves both the money draw here and the catalogue's cost lookups. For studies, the caller
 * first turns speed or a skill target into a grade and then passes that grade to the cost formula.
 */
#include "day/activities/ActivityRules.h"

#include <algorithm>
#include <array>

#include "framework/common/CommonUtil.h"
#include "framework/tables/Rows.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/device/Log.h"

namespace ink {

const AwardData* FindAward(const std::vector<AwardData>& list, AwardType type, int id) {
    const auto entry = std::ranges::find_if(
        list, [&](const AwardData& award) { return award.awardType == type && award.awardId == id; });
    return entry != list.end() ? &*entry : nullptr;
}

ActivityGetMoneyData GetLightMoneyGet(const ActivitySetting& job, int pityCounter) {
    constexpr int criticalOutcomes = 2;

    const std::vector<AwardData> awards = CommonUtil::SplitAwards(job.award);
    const AwardData* basePay = FindAward(awards, AwardType::Item, SettingIdConstant::moneyId);
    if (basePay == nullptr) {
        Log::Error("找不到该id的行动消耗多少钱{}", job.id.c_str());
        return {};
    }
    const std::vector<std::string> weights = Split(job.ExtraAddWeight, '|');
    const int firstCritical = static_cast<int>(weights.size()) - criticalOutcomes;
    // With fewer than two weights nothing is drawn, and the job pays its plain money award.
    if (firstCritical < 0)
        return {.num = basePay->awardCount};

    // With weights 50|30|15|5 the critical entries start at index 2. Once pity is reached only
    // 15|5 are drawn from, so index 1 of that shortened list is shifted by 2 to give outcome 3.
    const int first = pityCounter >= CommonUtil::ToInt32(job.LuckNum) ? firstCritical : 0;
    const int drawn = first + CommonUtil::GetIndexByWeight(std::vector(weights.begin() + first, weights.end()));
    const auto entryOf = [drawn](const std::string& list) {
        return Split(list, '|').at(static_cast<std::size_t>(drawn));
    };
    return {drawn >= firstCritical, CommonUtil::ToInt32(entryOf(job.ExtraAddCount)), entryOf(job.ExtraDes)};
}

int InspirationWithTrophies(int shown, int trophyCabinetLevel) {
    // These shares come on top of the gain itself, so any cabinet more than doubles it. The prices count on that.
    constexpr std::array extraByLevel{0.0F, 1.03F, 1.06F, 1.09F, 1.12F};
    // A negative level becomes a huge unsigned value and so adds nothing extra, like a level above
    // 4. At level 1 a shown gain of 10 becomes 10.3 + 10, cut to 20.
    const auto level = static_cast<std::size_t>(trophyCabinetLevel);
    const float extra = level < extraByLevel.size() ? extraByLevel.at(level) : 0;
    const auto gain = static_cast<float>(shown);
    return TruncateToInt(gain * extra + gain);
}

int SpeedGrade(int speed) {
    constexpr int speedPerGrade = 100;
    return speed / speedPerGrade;
}

int SkillGrade(int target, int furnitureBonus) {
    constexpr int skillPerGrade = 10;
    return SaturatingSubtract(target, furnitureBonus) / skillPerGrade;
}

int StudyCostAt(int baseCost, int grade) {
    constexpr float factorPerGrade = 1.5F;
    // Grades 1, 2 and 3 give factors 0, 1.5 and 3, so a base cost of 100 becomes 0, 150 and 300.
    // Grade 0 gives a negative cost, which the max below turns into 0.
    const float factor = static_cast<float>(grade) * factorPerGrade - factorPerGrade;
    return std::max(0, TruncateToInt(static_cast<float>(baseCost) * factor));
}

} // namespace ink
