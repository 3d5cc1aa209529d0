#pragma once

#include <string>

namespace ink {

enum class GameVipType { None, Proficient, Vip };

/// One side of a leisure game at one level. Money spent raises the VIP side and energy spent the proficiency side; the
/// fields of the side that a record does not describe stay empty.
struct PlayGameData {
    GameVipType vipType = GameVipType::None;

    int vipLevel = 0;
    /// What the level adds to the cost of a play, and to its inspiration.
    int playNeedMoney = 0;
    int vipAddAward = 0;
    int totalUsedMoney = 0;
    int curLevelNeedMoney = 0;
    int nextLevelNeedMoney = 0;
    /// The cost of the play just made.
    int moneyTotalConsume = 0;
    /// Filled only by a lookup by level.
    int minVip = 0;
    int maxVip = 0;
    bool fullVip = false;

    std::string proficiencyLevel;
    int playNeedStrength = 0;
    int proficientAddAward = 0;
    int totalUsedStrength = 0;
    int curProficientNeedStrength = 0;
    int nextLevelNeedStrength = 0;
    int proficientTotalConsume = 0;
    std::string minProficient;
    std::string maxProficient;
    bool fullStgrength = false;
};

} // namespace ink
