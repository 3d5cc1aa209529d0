#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ink {

struct GameSetting;

/// The levels of one side of a leisure game, lowest first: what has to be spent to reach each, and what each adds to
/// the cost of a play and to its inspiration.
class GameLadder {
public:
    struct Level {
        std::string name;
        int threshold = 0;
        int addedCost = 0;
        int bonus = 0;
    };

    /// Raised by money.
    static GameLadder Vip(const GameSetting& game);
    /// Raised by energy.
    static GameLadder Proficiency(const GameSetting& game);

    /// The position of the level that holds after so much has been spent. The last level is the full one.
    std::size_t Reached(int spent) const;
    std::optional<std::size_t> PositionOf(const std::string& name) const;
    std::size_t Last() const { return levels.size() - 1; }

    /// Never empty.
    std::vector<Level> levels;

private:
    GameLadder(const std::string& names, const std::string& thresholds, const std::string& addedCosts,
               const std::string& bonuses);
};

} // namespace ink
