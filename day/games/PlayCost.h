#pragma once

#include <vector>

#include "framework/tables/DesignTypes.h"
#include "framework/tables/SettingIdConstant.h"

namespace ink {

/// The money and the energy in the list of a play's costs. Of several entries of one kind, the last counts.
struct PlayCost {
    explicit PlayCost(const std::vector<AwardData>& costs) {
        for (const AwardData& cost : costs) {
            if (cost.awardType == AwardType::Item && cost.awardId == SettingIdConstant::moneyId)
                money = cost.awardCount;
            if (cost.awardType == AwardType::Property && cost.awardId == SettingIdConstant::Property_Strenth)
                energy = cost.awardCount;
        }
    }

    int money = 0;
    int energy = 0;
};

} // namespace ink
