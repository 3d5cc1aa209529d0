/*
 * Turns the text columns of a game's settings into a list of levels and finds a level by amount
 * spent or by name. Vip and Proficiency differ only in the columns they pass to the shared
 * constructor.
 */
#include "day/games/GameLadder.h"

#include "framework/common/CommonUtil.h"
#include "framework/tables/Rows.h"
#include "platform/base/Strings.h"

namespace ink {

GameLadder::GameLadder(const std::string& names, const std::string& thresholds, const std::string& addedCosts,
                       const std::string& bonuses) {
    // The names alone decide how many levels there are, so they must be read before fill runs.
    for (std::string& name : Split(names, '|'))
        levels.push_back({std::move(name)});
    const auto fill = [this](int Level::*field, const std::string& column) {
        const std::vector<int> values = CommonUtil::SplitCfgOneDepth(column);
        // A column shorter than the names leaves the remaining levels at 0, and surplus values are
        // ignored.
        for (std::size_t i = 0; i < levels.size() && i < values.size(); ++i)
            levels[i].*field = values[i];
    };
    fill(&Level::threshold, thresholds);
    fill(&Level::addedCost, addedCosts);
    fill(&Level::bonus, bonuses);
}

GameLadder GameLadder::Vip(const GameSetting& game) {
    return {game.vipLevel, game.vipUpgradeMoney, game.curVipLevelPlayNeedMoney, game.vipAddAward};
}

GameLadder GameLadder::Proficiency(const GameSetting& game) {
    return {game.proficientLevel, game.proficientUpgradeStrength, game.curProLevelPlayNeedStrength,
            game.proficientAddAward};
}

std::size_t GameLadder::Reached(int spent) const {
    // Stopping before Last keeps i + 1 in range and relies on levels not being empty. With
    // thresholds 0, 100 and 300, spending 150 gives position 1, and 300 matches no pair and gives
    // the last, 2.
    for (std::size_t i = 0; i < Last(); ++i)
        if (levels[i].threshold <= spent && spent < levels[i + 1].threshold)
            return i;
    return Last();
}

std::optional<std::size_t> GameLadder::PositionOf(const std::string& name) const {
    // If a name occurs twice, the lower level is the one found.
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].name == name)
            return i;
    return std::nullopt;
}

} // namespace ink
