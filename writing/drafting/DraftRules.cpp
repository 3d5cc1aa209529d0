#include "writing/drafting/DraftRules.h"

#include <array>
#include <utility>

#include "platform/base/Numbers.h"

namespace ink::DraftRules {

int LowestTarget(int skill) { return SaturatingAdd(skill / targetSpread * targetSpread, targetSpread); }

double HourlyIncrease(double value, int target) {
    constexpr double hoursToTarget = 30;
    return TruncateToInt((target - value) / hoursToTarget * 10) / 10.0;
}

std::string_view Verdict(double fit) {
    static constexpr std::array<std::pair<double, std::string_view>, 5> verdicts{{
        {0.4, "的搭配是真的是太糟糕了！这可能会给作品带来不好的影响！"},
        {0.35, "并不是好的搭配！这可能需要您在后续的更新中投入更多的灵感！"},
        {0.3, "的搭配比较一般！虽然不会太影响作品的评价，但想要成为一个好作品就需要更大的投入了。"},
        {0.25, "的搭配很不错！如果在后续更新中加把劲，它一定会成为一个很棒的作品！"},
        {0.2, "的搭配真是太好了！这一定能吸引很多读者，保持不错的更新，它会成为风靡全网的作品！"},
    }};
    for (const auto& [level, verdict] : verdicts)
        if (fit == level)
            return verdict;
    return {};
}

} // namespace ink::DraftRules
