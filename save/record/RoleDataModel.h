#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "framework/tables/DesignTypes.h"
#include "platform/scene/Statics.h"

namespace RoleData {
class AchievementData;
class ActivityData;
class BookData;
class RoleInfo;
class TaskData;
} // namespace RoleData

namespace ink {

struct ActivityUnlockData {
    /// The unlock animation is to be played now.
    bool ifPlay = false;
    /// 1 for unlocked, 0 for locked.
    int ifUnlock = 0;
};

/// Holds the record of the current author, with the small rules that spare other code from picking its lists apart.
/// Include "RoleInfo.pb.h" to look into the record, and keep no reference to it: Clear drops it. An operation that
/// needs the record throws when there is none.
class RoleDataModel {
public:
    static RoleDataModel& Instance() { return Singleton<RoleDataModel>(); }

    RoleDataModel();
    ~RoleDataModel();

    /// Null on the title screen. Once an author is loaded, all eight of its parts are present.
    std::unique_ptr<RoleData::RoleInfo> RoleInfo;
    /// The author is loaded and the main screen is set up.
    bool InitOk = false;

    /// Back to no author at all.
    void Clear();
    /// The record, for code that cannot work without one.
    RoleData::RoleInfo& Record() const;
    /// Hands out a new id for a stack of items.
    std::uint64_t SetId();

    void SetIdentify(bool identified);
    bool GetIdentify() const;
    RoleData::AchievementData& GetAchievementData() const;

    RoleData::BookData& GetBookData() const;
    void SetTheCreatNum(std::span<const double> values);
    std::span<const float> GetTheCreatNum() const;
    /// The flag is never taken back, whatever the argument.
    void SetClickedBookType(bool clicked);
    bool GetClickedBookType() const;

    /// Stored levels are the table's level plus 1, and 0 for what is not owned.
    int FindCurFurnitureLevelByType(FurnitureType type) const;
    int FindCurFurnitureLevelById(int id) const;
    bool FindIfHaveFurniture(int id) const;
    /// `level` is the table's level.
    void AddAJiaJu(int id, int level);
    /// Stores the queue of furniture that waits to be built.
    void SaveJiaJuData(std::span<const int> ids);

    RoleData::ActivityData& GetActivityData() const;
    /// Says whether a job is unlocked, and asks for its unlock animation once in an author's life.
    ActivityUnlockData CheckIfPlayUnlockActivity(int activityId);
    /// The pity counter: how often a job has gone without a critical result.
    int GetActivityLuckyNum(int activityId) const;
    void ClearActivityLuckyNum(int activityId);
    /// Counts up to the job's cap; a counter that stands at the cap starts again from 0.
    void ChangeActivityLuckyNum(int activityId, int addNum);

    /// Null without a record.
    RoleData::TaskData* GetAllTaskData() const;
    std::span<const int> GetAllTaskIdList() const;
    std::span<const int> GetTaskStatusList() const;
    void ChangeTaskStatus(int taskId, TaskStatusType status);
    /// Logs an id that the author does not have, and gives None.
    TaskStatusType FindTaskStatusById(int id) const;

private:
    std::uint64_t onlyId = 0;
    std::uint16_t growId = 0;
};

} // namespace ink
