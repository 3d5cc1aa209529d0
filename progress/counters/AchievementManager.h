#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "framework/tables/DesignTypes.h"
#include "platform/scene/Statics.h"
#include "progress/counters/TaskType.h"

namespace ink {

struct TaskSetting;

/// What a report carries: nothing, an integer, a double, a text, the four skills or a kind of furniture.
using ProgressValue =
    std::variant<std::monostate, std::int64_t, double, std::string_view, std::span<const int>, FurnitureType>;

/// Everything that a task can ask about is reported here. The counters themselves live in the record.
class AchievementManager {
public:
    static AchievementManager& Instance() { return Singleton<AchievementManager>(); }

    /// Updates the type's counter and has the tasks of that type judged again. Does nothing without a record.
    void ChangeProcess(TaskType taskType, const ProgressValue& param = {});

    // The tasks' goals (TaskGoals.cpp).

    /// Whether the counter of the type has met the task's `param`.
    bool IsReached(TaskType taskType, const TaskSetting& setting) const;
    /// The value for the task's bar. A type that counts nothing is logged and gives -1.
    float GetTaskProcess(TaskType taskType, const TaskSetting& setting) const;

    // The counters' rules (CounterRules.cpp). They judge no task. Records keep the better of two values.

    static void RefreshHighestKengNum(int keng);
    static void RefreshHighestMoney(std::uint64_t num);
    static void RefreshHighestPiaoFang(std::int64_t num);
    static void RefreshMaxSale(std::int64_t num);
    static void RefreshHighestUserNum(int num);
    static void RefreshHigestFansNum(double fansNum);
    static void RefreshWeekRank(int rank);
    static void RefreshFourDNum(std::span<const int> array);
    static void HighestScoreInDifferentNet(float score, std::string_view netName);
    static void HighestScoreChange(float score);

    static void RefreshUpdateTimes();
    static void AddADClickNum(int num);
    static void Publish(int num);
    static void Sign(int num);
    static void TV(int num);
    static void Movie(int num);

    static void ChangeFurnitureProcess(FurnitureType furnitureType);
    static void ActivityNumChange(std::string_view activitName);
    /// Counts once each property that the activity awards.
    static void ActivityGetProNum(std::string_view activityName);
    static void AddParticipatedStudyProcess(std::string_view studyName);
    static void AddChoosedThemeNameProcess(std::string_view themeName);
    static void ChangeAwardStatus(int awardRange);

    static void ChangedWorkStatus();
    static void AddGroup(bool added);
    static void ClickedGameIntro(bool clicked);
    static void CheckedRoleRange(bool clicked);
    static void ClickedGameSpeed(bool clicked);

    // The counters' readings (CounterReadings.cpp).

    /// The best rank or place of an author who has had none.
    static constexpr int unranked = 999;

    static int GetCreateBookTimes();
    static int GetHighestChapter();
    static int GetUploadTimes();
    static int GetUpdateTimes();
    static int GetChooseThemeTimes();
    static int GetDifferentThemeNum();
    static int GetHighestKengNum();
    static int GetHighestUserNum();
    static int GetHighestFansNum();
    static int GetHighestWeekRank();
    static float GetHighestScore();
    static float GetHighestScoreInDifferentNet(std::string_view netName);

    static int GetSignNum();
    static int GetPublishNum();
    static int GetTVNum();
    static int GetMovieNum();
    static std::int64_t GetMaxSaleNum();
    static std::uint64_t GetHighestPiaoFang();
    /// First, second and third prizes together.
    static int GetAwardNum();
    static int GetHighestAward();

    static std::uint64_t GetHighestMoney();
    static int GetUpdateHouseNum();
    static int GetBuyFurnitureNum();
    static int GetActivityGetProTime(int propertyId);
    static int GetActivityNum(int activityId);
    /// -1 stands for the study that was done first.
    static int GetStudyNum(int studyId);
    static bool JudgeIfAccomplishedAllStudy();
    static int GetTotalFourDNum();
    /// The four skills together, not each of them.
    static bool JudgeIfAllFourDReachNum(int target);
    static int GetADClickNum();

    static bool GetIfChangedWorkStatus();
    static bool GetIfAddGroup();
    static bool GetIfClickedGameIntro();
    static bool IfCheckedRoleRange();
    static bool IfClickedGameSpeed();

private:
    static void Count(TaskType taskType, const ProgressValue& param);
};

} // namespace ink
