#pragma once

#include <any>
#include <functional>
#include <vector>

namespace ink {

enum class EventDef {
    None,
    /// Carries the slot as an int, or -1 for a new game.
    InitRole,
    AccomplishTask,
    /// Carries a const TaskSetting*.
    GetTaskReward,
    InitUI,
    // Each panel's event carries that panel's message, by value.
    TaskControlPanel,
    MainPanel,
    IdentifyPanel,
    KnapsackPanel,
    FurnitureBuyHintPanel,
    PlayGamePanel,
    OnEnterGame,
    UnlockPanel,
    TitlePanel,
    AdButtonColdDown
};

/// A receiver of one event: a command, or a panel that listens.
class INode {
public:
    virtual ~INode() = default;
    virtual void OnHandle(const std::any& args) = 0;

    EventDef Event = EventDef::None;
};

/// Carries the few calls that are made without a direct reference. Each event has one handler, which runs at once.
namespace EventCenter {

using Handler = std::function<void(const std::any&)>;

/// Replaces the event's handler; an empty one is ignored.
void AddListener(EventDef def, Handler handle);
void RemoveListener(EventDef def);
void Call(EventDef def, const std::any& arg = {});
/// Raises each event with its payload; nothing unless there are as many of one as of the other.
void BroadCast(const std::vector<EventDef>& defs, const std::vector<std::any>& args);

/// A second channel, on which an event can have many receivers.
void Subscribe(EventDef def, INode& node);
void CancelSub(EventDef def, const INode& node);
void Publish(EventDef def, const std::any& arg = {});

/// A mailbox for one value an event; Pull empties it.
void Push(EventDef def, std::any value);
std::any Pull(EventDef def);

/// A handler that calls the node. If the node is a component, the handler does nothing once it is destroyed.
Handler HandlerFor(INode& node);

} // namespace EventCenter

} // namespace ink
