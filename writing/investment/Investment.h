#pragma once

#include <string_view>

namespace ink {

enum class LightChooseType { None, Little, Cautious, Middle, Positive, Much };

/// One of the five levels at which inspiration can be put into a chapter.
struct InvestmentLevel {
    /// Throws for None.
    static const InvestmentLevel& Of(LightChooseType type);

    /// What the author must have; its whole part is invested.
    double Cost(double need) const;
    /// What the window says, which can be one more.
    int ShownCost(double need) const;

    const char* label;
    const char* icon;
    /// Of the chapter's need.
    float factor;
    const char* comment;
};

/// Whether such an investment is likely to dig a plot pit or to fill one, in words.
std::string_view PitForecast(int invested, double meanSkill);

} // namespace ink
