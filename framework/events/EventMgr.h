#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "platform/scene/Component.h"

namespace ink {

/// Callbacks by name, for confirmations that call back into something that is no panel. It lives with its scene.
class EventMgr : public Component {
public:
    using EventFun = std::function<void(const std::any&)>;

    static inline Handle<EventMgr> Instance;

    void OnCreate() override;

    /// The first callback of a name stays.
    void AddOneEvent(const std::string& eventName, EventFun fun);
    /// A callback's failure is logged; an unknown name does nothing.
    void DoEvent(const std::string& eventName, const std::any& arg);
    void DelOneEvent(const std::string& eventName) { funs.erase(eventName); }

private:
    std::map<std::string, EventFun> funs;
};

} // namespace ink
