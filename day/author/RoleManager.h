#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "day/offline/OfflineDingYueData.h"
#include "framework/tables/DesignTypes.h"
#include "platform/scene/Statics.h"

namespace RoleData {
class FinishBookData;
} // namespace RoleData

namespace ink {

struct PlayGameData;
struct TheUpdateingBookItem;

/// The author's rules that other features call. It keeps no state: everything lives in Role and in the save record.
class RoleManager {
public:
    static RoleManager& Instance() { return Singleton<RoleManager>(); }

    /// Applies a property reward. Skills raise their hidden targets; nothing is clamped.
    void GetProperty(int propertyId, float count);
    void AddFakeSkill(int skillIndex, int val, bool add);
    /// The indices of the shown skills that differ from their hidden targets.
    std::vector<int> FindDifferentFromFakeToRealSkill() const;
    void LerpSkillToFakeSkill(int i);

    /// The row of the title ladder that so many fans have reached; -1 for an empty ladder.
    int GetRoleTitleSettingIndex(std::int64_t fans) const;
    /// The red envelopes in the bag.
    std::int64_t GetTotalToReceiveRedBagCount() const;
    /// The rating word of a skill value.
    std::string Pingji(int num) const;
    /// The sentence, with markup, about the finished book that earned most.
    std::string Dai() const;

    /// The chapters left under the current update strategy become 5, become 0, fall by one.
    void RefreshCelveChapter();
    void ClearCelveChapter();
    void DecreaseCelveChapter();
    std::string GetCelveName(int Type) const;

    /// `time` is the server's, in Unix seconds.
    void SaveFinishBook(const TheUpdateingBookItem& curBook, std::int64_t time);

    // Server time and the offline income of finished books (day/offline/). A callback comes in a later frame, unless
    // the scene has ended by then. Whoever asked may be gone or pooled again by then, so capture handles.

    /// Unix seconds, or -1 and a toast when the server fails.
    void GetServiceTimeStamp(std::function<void(std::int64_t)> callBack);
    /// No callback unless the server's time is after `start`.
    void GetMinuteFromServiceTime(std::function<void(std::int64_t)> callBack, std::int64_t start);
    void GetMinuteListFromServiceTime(std::function<void(const std::vector<OfflineDingYueData>&)> callBack,
                                      std::vector<std::int64_t> startList);
    /// All that one book has earned since it was finished. No callback unless the server's time is after that.
    void CalcOfflineTotalDingYueMoney(std::function<void(std::int64_t)> callBack,
                                      const RoleData::FinishBookData& finishedBook);
    /// What is waiting to be collected, up to the bookcase's cap.
    void CalcOfflineDingYueMoneyAllBookFromLastGet(std::function<void(const OfflineDingYueData&)> callBack);
    /// What all books earn in `time` seconds, without a cap.
    std::int64_t GetOfflineDingYueMoneyByTime(float time) const;
    /// Pays what is waiting. The callback is told whether the server answered; if not, nothing is paid or lost.
    void GetAllDingYueOffLineAward(std::function<void(bool answered)> callBack);
    /// Puts the one badge over the bookcase.
    void InitOfflineAlert();

    // Leisure games (day/games/).

    PlayGameData GetPlayGameVipData(int gameId) const;
    PlayGameData GetPlayGameProficientData(int gameId) const;
    PlayGameData GetPlayGameVipDataByLevel(int gameId, int level) const;
    PlayGameData GetPlayGameProficientDataByLevel(int gameId, const std::string& level) const;
    AwardData CalcGameAward(int gameId, const PlayGameData& vipData, const PlayGameData& strengthData) const;
    std::vector<AwardData> CalcConsume(int gameId, const PlayGameData& vipData, const PlayGameData& strengthData) const;
    void PlayGame(int gameId, const PlayGameData& proficientData, const PlayGameData& vipData, int beiShu);
    void IncreasePlayGameProperty(int gameId, const PlayGameData& proficientData, const PlayGameData& vipData,
                                  int beiShu);
};

} // namespace ink
