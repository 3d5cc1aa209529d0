/*
 * Delivers values between senders and receivers that know just the event's name. Each event has
 * one channel with three independent parts: a single handler for Call, a list of subscribers for
 * Publish, and a mailbox for Push and Pull. Handlers run synchronously, before Call or Publish
 * returns.
 */
#include "framework/events/EventCenter.h"

#include <map>
#include <utility>

#include "platform/scene/Handle.h"
#include "platform/scene/Statics.h"

namespace ink::EventCenter {
namespace {

struct Channel {
    Handler handler;
    std::vector<std::pair<const INode*, Handler>> subscribers;
    std::any mailbox;
};

// The channel is created empty at first use, so callers need not check whether an event is known.
Channel& ChannelOf(EventDef def) { return Singleton<std::map<EventDef, Channel>>()[def]; }

} // namespace

void AddListener(EventDef def, Handler handle) {
    if (handle)
        ChannelOf(def).handler = std::move(handle);
}

void RemoveListener(EventDef def) { ChannelOf(def).handler = nullptr; }

void Call(EventDef def, const std::any& arg) {
    // A copy, because a handler may replace itself.
    if (const Handler handler = ChannelOf(def).handler)
        handler(arg);
}

void BroadCast(const std::vector<EventDef>& defs, const std::vector<std::any>& args) {
    if (defs.size() == args.size())
        for (std::size_t i = 0; i < defs.size(); ++i)
            Call(defs[i], args[i]);
}

// Subscribing twice makes the node receive each event twice; one CancelSub removes both entries.
void Subscribe(EventDef def, INode& node) { ChannelOf(def).subscribers.emplace_back(&node, HandlerFor(node)); }

void CancelSub(EventDef def, const INode& node) {
    std::erase_if(ChannelOf(def).subscribers, [&](const auto& subscriber) { return subscriber.first == &node; });
}

void Publish(EventDef def, const std::any& arg) {
    // Loops over a copy, since a receiver may subscribe or cancel while it runs. One that is
    // cancelled midway is still called in this round.
    for (const auto& [node, handler] : std::vector(ChannelOf(def).subscribers))
        handler(arg);
}

void Push(EventDef def, std::any value) { ChannelOf(def).mailbox = std::move(value); }

std::any Pull(EventDef def) { return std::exchange(ChannelOf(def).mailbox, std::any()); }

Handler HandlerFor(INode& node) {
    const auto* object = dynamic_cast<const Object*>(&node);
    // A node that is no Object has no id to test, so it must outlive its handler.
    if (object == nullptr)
        return [&node](const std::any& arg) { node.OnHandle(arg); };
    // The id is captured by value and tested first, so the reference is not used after the
    // component is destroyed.
    return [&node, id = object->GetId()](const std::any& arg) {
        if (id.IsAlive())
            node.OnHandle(arg);
    };
}

} // namespace ink::EventCenter
