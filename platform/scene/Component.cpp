/*
 * Passes a component's requests on to the current Runtime.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Runtime.h"

namespace ink {

void Component::DestroyComponent() {
    // Only marked here; the sweep at the end of the frame removes it.
    doomed_ = true;
    active_ = false;
    Runtime::Current().GetTree().SweepAtEndOfFrame(*node_);
}

RoutineId Component::StartRoutine(Routine routine) {
    return Runtime::Current().GetScheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) { Runtime::Current().GetScheduler().Stop(routine); }

} // namespace ink
