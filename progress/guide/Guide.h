#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

/// The pages of each hint.
struct GuideList {
    std::vector<std::vector<std::string>> ListGuide;
};

/// The hints by which the game teaches itself. Each is shown once in a save, as a notice.
class Guide : public Component {
public:
    /// The numbers are those of the text resource and of the saves.
    enum Hint {
        AuthorCreated,
        MenuOpened,
        NewBook,
        DraftStarted,
        DraftEnded,
        ChoosingSite,
        SerialStarted,
        StrategyChosen,
        FirstPit,
        LowEnergy,
        LowInspiration,
        SkillsTooLow,
        FirstDebt,
        ChoosingStrategy,
        HintCount
    };

    static inline Handle<Guide> S;

    void OnCreate() override;

    /// Shows the hint unless it has been shown.
    void GuideCharge(int num);

    /// 1 for each hint that has been shown.
    std::array<int, HintCount> Guides{};

private:
    GuideList A;
};

} // namespace ink
