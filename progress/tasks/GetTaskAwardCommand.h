#pragma once

#include "framework/events/GameContext.h"

namespace ink {

struct TaskSetting;

/// Collects an accomplished task: pays its rewards, opens the task that follows it and tells the windows.
class GetTaskAwardCommand : public Command {
public:
    using Command::Command;

    void OnHandle(const std::any& args) override;

    static void Execute(const TaskSetting& setting);
    static void GetItemAward(int id, int count);
    static void GetPropertyAward(int id, int count);
};

} // namespace ink
