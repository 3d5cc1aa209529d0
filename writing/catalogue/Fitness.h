#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Statics.h"

namespace ink {

/// One row of the fit table: a type's name, and then its fit with each theme in catalogue order.
struct Fitlist {
    std::vector<std::string> Theme;
};

/// How well each type goes with each theme, and the type and theme that are in fashion this month.
class Fitness : public Component {
public:
    static inline Handle<Fitness> S;
    /// The next first of a month brings a new trend.
    static inline bool ChangeHot = false;

    static void Describe(TypeBuilder<Fitness>& type);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// One of 0.2 (the best), 0.25, 0.3, 0.35 and 0.4. An unknown theme counts as the first.
    double Fit(std::string_view Type, std::string_view Theme) const;
    /// The hotness that the trend adds: 20, 60 or 100.
    int Hot(std::string_view typetext, std::string_view themetext) const;

    /// The trending type, then the trending theme.
    std::array<std::string, 2> Hots;

private:
    static inline const PerRuntime resets{ChangeHot};

    void RollTrend();
    void AnnounceTrend() const;

    std::vector<Fitlist> A;
    Handle<Label> Hottttext;
    std::array<std::string, 2> shownHots_;
};

} // namespace ink
