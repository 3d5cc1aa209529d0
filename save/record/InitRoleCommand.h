#pragma once

#include <string_view>

#include "framework/events/GameContext.h"

namespace RoleData {
class RoleInfo;
class TaskData;
} // namespace RoleData

namespace ink {

/// Makes the record of a new author or reads that of a slot, brings it into line with the design tables, and opens the
/// main screen. The author and the rest of the scene have been set up or restored before it runs.
class InitRoleCommand : public Command {
public:
    /// In place of a slot.
    static constexpr int newGame = -1;

    using Command::Command;

    void OnHandle(const std::any& args) override;

    static void Execute(int index);

    static void CreateNewRoleData();
    /// A slot without a record file gets a new record. A file that cannot be read or parsed throws.
    static void LoadData(int index);
    /// Creates the record and each of its parts where they are missing.
    static void CheckIfRoleDataInit();
    static void InitJiaJu(RoleData::RoleInfo& roleInfo);
    static void InitUI();

    /// Drops the tasks that the table has lost, appends those that it has gained, and builds their red dots.
    static void InitTask(RoleData::RoleInfo& roleInfo);
    /// Whether the task's reward has been collected.
    static bool CheckIfAccomplishedTask(std::string_view taskId, const RoleData::TaskData& data);

private:
    static RoleData::TaskData& LoadTaskData(RoleData::RoleInfo& roleInfo);
    static void DeleteUnconfigureTask(RoleData::TaskData& data);
    static void AddNewConfigureTask(RoleData::TaskData& data);
};

} // namespace ink
