/*
 * Builds the JSON text of a task table from rows, in which a test sets only the fields it cares
 * about; the result can be given to ReplaceAsset under taskTableFile before a launch.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/tables/DesignTypes.h"
#include "progress/counters/TaskType.h"

namespace ink {

inline constexpr const char* taskTableFile = "res/DataTable/taskSetting.json";

/// A row of a test's own task table. Its name is "任务" and its id.
struct TaskRow {
    int id = 0;
    TaskType type = TaskType::None;
    // The text fields go into the JSON unescaped, so they must not contain quotes or backslashes.
    std::string param = "1";
    TaskBigType group = TaskBigType::NewComer;
    int after = 0;
    int next = 0;
    std::string award = "1|10001|100";
    std::string targetNum = "-1";
    std::string shown = "1";
};

// Every value is written as a string, enums as the string of their number. The first {} takes the
// comma, empty for the first row, and doubled braces print single ones. No rows give "[]", and ids
// 1 and 2 give two objects named 任务1 and 任务2.
inline std::string TaskTable(const std::vector<TaskRow>& rows) {
    std::string json;
    for (const TaskRow& row : rows)
        json +=
            fmt::format(R"({}{{"id": "{}", "name": "任务{}", "des": "", "type": "{}", "param": "{}", "bigType": "{}",
            "forTaskId": "{}", "nextTaskId": "{}", "award": "{}", "targetNum": "{}", "ShowInTaskPanel": "{}"}})",
                        json.empty() ? "" : ",", row.id, row.id, static_cast<int>(row.type), row.param,
                        static_cast<int>(row.group), row.after, row.next, row.award, row.targetNum, row.shown);
    return "[" + json + "]";
}

} // namespace ink
