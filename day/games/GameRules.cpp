// RoleManager's rules for the leisure games.

#include <algorithm>

#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "day/clock/Main.h"
#include "day/games/GameLadder.h"
#include "day/games/PlayCost.h"
#include "day/games/PlayGameData.h"
#include "framework/common/CommonUtil.h"
#include "framework/events/EventCenter.h"
#include "framework/events/TheMessage.h"
#include "framework/tables/DataTable.h"
#include "platform/base/Numbers.h"
#include "save/record/PairEntry.h"
#include "save/record/RoleDataModel.h"

namespace ink {
namespace {

// Gives the list inside the role's activity record itself, not a copy, so what Advance puts there
// changes the record. It holds the money spent on a game under the game's id. The level is not
// stored but worked out from that total through the ladder.
EntryList& MoneyProgress() { return *RoleDataModel::Instance().GetActivityData().mutable_gameviplevel(); }

EntryList& EnergyProgress() { return *RoleDataModel::Instance().GetActivityData().mutable_gameproficientlist(); }

// Adds to the running total of one game. The sum saturates, so a total near the top of int stays
// there instead of wrapping to a negative number, which would throw the game back to a low level.
void Advance(EntryList& progress, int gameId, int amount) {
    PairEntry::Put(progress, gameId, SaturatingAdd(PairEntry::ValueOf(progress, gameId), amount));
}

// Copies what belongs to the level itself. The totals, the next threshold and the lowest and
// highest level are left to the caller, since they depend on the kind of lookup. The ladder keeps
// names as text, and the VIP side needs them as numbers.
void TakeVipLevel(PlayGameData& data, const GameLadder::Level& level) {
    data.vipLevel = CommonUtil::ToInt32(level.name);
    data.curLevelNeedMoney = level.threshold;
    data.playNeedMoney = level.addedCost;
    data.vipAddAward = level.bonus;
}

void TakeProficiencyLevel(PlayGameData& data, const GameLadder::Level& level) {
    data.proficiencyLevel = level.name;
    data.curProficientNeedStrength = level.threshold;
    data.playNeedStrength = level.addedCost;
    data.proficientAddAward = level.bonus;
}

// The starting record of a lookup. An unknown game or level gives it back as it is, with zero
// numbers and empty names, so callers get a record of the right side in every case.
PlayGameData EmptySide(GameVipType side) {
    PlayGameData data;
    data.vipType = side;
    return data;
}

} // namespace

// Derives the VIP level from the money spent so far. The record's lowest and highest level stay
// zero here.
PlayGameData RoleManager::GetPlayGameVipData(int gameId) const {
    PlayGameData data = EmptySide(GameVipType::Vip);
    const GameSetting* game = DataTable::FindGameSetting(gameId);
    if (game == nullptr)
        return data;
    const GameLadder ladder = GameLadder::Vip(*game);
    data.totalUsedMoney = PairEntry::ValueOf(MoneyProgress(), gameId);
    const std::size_t reached = ladder.Reached(data.totalUsedMoney);
    TakeVipLevel(data, ladder.levels[reached]);
    data.fullVip = reached == ladder.Last();
    // On the last level there is no next one, so the index is held at the last and its own
    // threshold is repeated. With thresholds 0, 100 and 300, level index 1 gives 300, and so does
    // index 2. ShowBar relies on this to recognise a full bar.
    data.nextLevelNeedMoney = ladder.levels[std::min(reached + 1, ladder.Last())].threshold;
    return data;
}

PlayGameData RoleManager::GetPlayGameProficientData(int gameId) const {
    PlayGameData data = EmptySide(GameVipType::Proficient);
    const GameSetting* game = DataTable::FindGameSetting(gameId);
    if (game == nullptr)
        return data;
    const GameLadder ladder = GameLadder::Proficiency(*game);
    data.totalUsedStrength = PairEntry::ValueOf(EnergyProgress(), gameId);
    const std::size_t reached = ladder.Reached(data.totalUsedStrength);
    TakeProficiencyLevel(data, ladder.levels[reached]);
    data.fullStgrength = reached == ladder.Last();
    data.nextLevelNeedStrength = ladder.levels[std::min(reached + 1, ladder.Last())].threshold;
    return data;
}

// Looks a level up by its name, whatever the author has reached, so the total stays zero and
// fullVip false. The number is turned into text because the ladder's names are text. If no level
// has that name, the lowest and highest level stay zero too.
PlayGameData RoleManager::GetPlayGameVipDataByLevel(int gameId, int level) const {
    PlayGameData data = EmptySide(GameVipType::Vip);
    const GameSetting* game = DataTable::FindGameSetting(gameId);
    if (game == nullptr)
        return data;
    const GameLadder ladder = GameLadder::Vip(*game);
    if (const auto position = ladder.PositionOf(std::to_string(level))) {
        TakeVipLevel(data, ladder.levels[*position]);
        data.minVip = CommonUtil::ToInt32(ladder.levels.front().name);
        data.maxVip = CommonUtil::ToInt32(ladder.levels.back().name);
    }
    return data;
}

PlayGameData RoleManager::GetPlayGameProficientDataByLevel(int gameId, const std::string& level) const {
    PlayGameData data = EmptySide(GameVipType::Proficient);
    const GameSetting* game = DataTable::FindGameSetting(gameId);
    if (game == nullptr)
        return data;
    const GameLadder ladder = GameLadder::Proficiency(*game);
    if (const auto position = ladder.PositionOf(level)) {
        TakeProficiencyLevel(data, ladder.levels[*position]);
        data.minProficient = ladder.levels.front().name;
        data.maxProficient = ladder.levels.back().name;
    }
    return data;
}

// Adds the bonuses of both sides to the first base award; further base awards are ignored. A base
// of 10 with bonuses of 5 and 3 gives 18.
AwardData RoleManager::CalcGameAward(int gameId, const PlayGameData& vipData, const PlayGameData& strengthData) const {
    const GameSetting* game = DataTable::FindGameSetting(gameId);
    if (game == nullptr)
        return {};
    const std::vector<AwardData> base = CommonUtil::SplitAwards(game->baseAward);
    AwardData award = base.empty() ? AwardData() : base.front();
    award.awardCount =
        SaturatingAdd(SaturatingAdd(award.awardCount, vipData.vipAddAward), strengthData.proficientAddAward);
    return award;
}

// Raises the base costs by what the two current levels add. The extra goes onto entries that are
// already in the base list: a game without a money entry gets no money cost from its VIP level.
// Other entries pass through unchanged.
std::vector<AwardData> RoleManager::CalcConsume(int gameId, const PlayGameData& vipData,
                                                const PlayGameData& strengthData) const {
    const GameSetting* game = DataTable::FindGameSetting(gameId);
    if (game == nullptr)
        return {};
    std::vector<AwardData> costs = CommonUtil::SplitAwards(game->baseConsume);
    for (AwardData& cost : costs) {
        if (cost.awardId == SettingIdConstant::Property_Strenth)
            cost.awardCount = SaturatingAdd(cost.awardCount, strengthData.playNeedStrength);
        if (cost.awardId == SettingIdConstant::moneyId)
            cost.awardCount = SaturatingAdd(cost.awardCount, vipData.playNeedMoney);
    }
    return costs;
}

// Charges the cost once, while beiShu multiplies the inspiration and the progress. With an award
// of 18 and an energy cost of 20, a beiShu of 3 takes 20 energy, gives 54 inspiration and adds 60
// to the energy total. The proficiency record comes first here but second in CalcGameAward and
// CalcConsume; both have the same type, so the compiler would not notice a swap.
void RoleManager::PlayGame(int gameId, const PlayGameData& proficientData, const PlayGameData& vipData, int beiShu) {
    const int award = CalcGameAward(gameId, vipData, proficientData).awardCount;
    const PlayCost cost(CalcConsume(gameId, vipData, proficientData));
    // Widened before the sign is changed, so that the negation cannot overflow int.
    Main::AddMoney(-std::int64_t{cost.money});
    Role::SetEnegy(SaturatingSubtract(Role::Enegy(), cost.energy));
    Role::Light = SaturatingAdd(Role::Light, SaturatingMultiply(beiShu, award));

    PlayGameData energySpent = proficientData;
    energySpent.proficientTotalConsume = cost.energy;
    PlayGameData moneySpent = vipData;
    moneySpent.moneyTotalConsume = cost.money;
    IncreasePlayGameProperty(gameId, energySpent, moneySpent, beiShu);

    // Sent after the totals are stored, because a cell that redraws itself on this message reads
    // its level from them.
    PlayGamePanelMessage message(TheMessageType::PlaySingleGame);
    message.gameId = gameId;
    EventCenter::Call(EventDef::PlayGamePanel, message);
}

void RoleManager::IncreasePlayGameProperty(int gameId, const PlayGameData& proficientData, const PlayGameData& vipData,
                                           int beiShu) {
    Advance(EnergyProgress(), gameId, SaturatingMultiply(beiShu, proficientData.proficientTotalConsume));
    Advance(MoneyProgress(), gameId, SaturatingMultiply(beiShu, vipData.moneyTotalConsume));
}

} // namespace ink
