#include "writing/investment/Investment.h"

#include <array>

#include "platform/base/Numbers.h"

namespace ink {

const InvestmentLevel& InvestmentLevel::Of(LightChooseType type) {
    static constexpr std::array<InvestmentLevel, 5> levels{{
        {"极少投入", "Main/item_touru_0", 0, "极少的灵感投入，评分可能降低。"},
        {"谨慎投入", "Main/item_touru_50", 0.8F, "谨慎的灵感投入，评分可能小幅降低。"},
        {"适中投入", "Main/item_touru_80", 1, "适中的灵感投入，评分可能不变。"},
        {"积极投入", "Main/item_touru_120", 1.2F, "积极的灵感投入，评分可能小幅上升。"},
        {"大量投入", "Main/item_touru_150", 1.5F, "大量的灵感投入，评分可能上升。"},
    }};
    return levels.at(static_cast<std::size_t>(type) - 1);
}

double InvestmentLevel::Cost(double need) const { return static_cast<float>(TruncateToInt(need)) * factor; }

int InvestmentLevel::ShownCost(double need) const { return TruncateToInt(need * factor); }

std::string_view PitForecast(int invested, double meanSkill) {
    if (invested < meanSkill * 0.5)
        return "填坑几率大！";
    if (invested < meanSkill)
        return "填坑几率小！";
    return invested < meanSkill * 1.5 ? "挖坑几率小！" : "挖坑几率大！";
}

} // namespace ink
