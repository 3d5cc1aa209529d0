#include "framework/events/GameContext.h"

#include <memory>

#include "framework/events/InitUICommand.h"
#include "platform/scene/Statics.h"
#include "progress/tasks/GetTaskAwardCommand.h"
#include "save/record/InitRoleCommand.h"

namespace ink {

// The handler only keeps the address, so it is safe to install while the command is still being constructed.
Command::Command(EventDef def) {
    Event = def;
    EventCenter::AddListener(def, [this](const std::any& args) { OnHandle(args); });
}

void GameContext::RigsterEvent(EventDef def, INode& node) {
    node.Event = def;
    EventCenter::AddListener(def, EventCenter::HandlerFor(node));
}

void GameContext::mapBindings() {
    auto& commands = Singleton<std::vector<std::unique_ptr<Command>>>();
    commands.push_back(std::make_unique<InitRoleCommand>(EventDef::InitRole));
    commands.push_back(std::make_unique<GetTaskAwardCommand>(EventDef::GetTaskReward));
    commands.push_back(std::make_unique<InitUICommand>(EventDef::InitUI));
}

} // namespace ink
