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

    /// Whether the counter of the type has met the task's `param`.
    bool IsReached(TaskType taskType, const TaskSetting& setting) const;
    /// The value for the task's bar. A type that counts nothing is logged and gives -1.
    float GetTaskProcess(TaskType taskType, const TaskSetting& setting) const;
};

} // namespace ink
