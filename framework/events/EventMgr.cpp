/*
 * Keeps callbacks by name and runs them on request; the newest instance takes over and removes the
 * component before it, whose callbacks are not carried over.
 */
#include "framework/events/EventMgr.h"

#include "platform/scene/Guarded.h"

namespace ink {

void EventMgr::OnCreate() {
    if (Instance)
        Instance->DestroyComponent();
    Instance = this;
}

void EventMgr::AddOneEvent(const std::string& eventName, EventFun fun) {
    if (fun)
        funs.emplace(eventName, std::move(fun));
}

void EventMgr::DoEvent(const std::string& eventName, const std::any& arg) {
    if (const auto entry = funs.find(eventName); entry != funs.end())
        Guarded([fun = entry->second, &arg] { fun(arg); });
}

} // namespace ink
