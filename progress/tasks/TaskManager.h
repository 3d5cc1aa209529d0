#pragma once

#include <algorithm>
#include <span>
#include <unordered_map>
#include <vector>

#include "framework/tables/DesignTypes.h"
#include "platform/scene/Statics.h"
#include "progress/counters/TaskType.h"

namespace RoleData {
class RoleInfo;
} // namespace RoleData

namespace ink {

struct TaskSetting;
enum class RedPointType;

/// The value of a task's bar.
struct ProcessData {
    float cur = 0;
    float target = 0;

    bool operator==(const ProcessData&) const = default;
    /// From 0 to 1; a target of 0 has been reached.
    float Fill() const { return target > 0 ? std::clamp(cur / target, 0.0F, 1.0F) : 1; }
};

/// Judges the author's tasks when progress is reported, and keeps their red dots. The states are in the record and
/// the rules in the task table.
class TaskManager {
public:
    static TaskManager& Instance() { return Singleton<TaskManager>(); }

    /// Judges every task of the type again.
    void GetAchievement(TaskType taskType) { HandleTaskByTaskType(taskType); }
    void HandleTaskByTaskType(TaskType taskType);
    bool HandleTaskById(int taskId) { return JudgeSingleTask(taskId); }
    /// True if this very call accomplished the task. The task window and the main screen are told either way.
    bool JudgeSingleTask(int taskId);
    /// The task's test alone, whatever its state.
    bool JudgeTaskAccomplishById(int taskId) const;
    void AccomplishTask(int taskId);

    /// Ids without a row are left out.
    std::vector<TaskType> GetTaskTypeListById(std::span<const int> idList) const;
    TaskBigType GetTaskBigTypeById(int id) const;
    ProcessData GetTaskProcess(const TaskSetting& setting) const;
    std::vector<AwardData> GetTaskAwardData(const TaskSetting& taskSetting) const;

    /// The kind of red dot that the tasks of a group have.
    static RedPointType RedPointOf(TaskBigType taskBigType);
    void RedPointStatusChange(TaskBigType taskBigType, int id, bool show);
    /// Builds the red dots afresh, so that nothing remains of an earlier author's.
    void InitTaskRedPoint(const RoleData::RoleInfo& roleInfo);

private:
    /// In rising order.
    const std::vector<int>& TableIdsOfType(TaskType taskType);

    /// The money is reported in every frame, so the table's texts are read once for each type and not at each report.
    std::unordered_map<TaskType, std::vector<int>> tableIds_;
};

} // namespace ink
