/*
 * Walks lists of component handles and routines, which the callbacks it runs may extend. Enrol
 * sorts a component into the lists it has callbacks for. Start runs a routine to its first wait,
 * RunRoutines resumes it when its frame comes, and those that are over are erased after the walk.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/Guarded.h"

namespace ink {

bool Scheduler::Running::IsOver() const {
    return stopped || !owner || !owner->IsActive() || owner->deactivations_ != ownerDeactivations;
}

void Scheduler::Enrol(Component& component) {
    const Component::Callbacks& wanted = component.callbacks_;
    // Frame callbacks wait for started_, which RunFirstFrames sets; with no OnFirstFrame to wait
    // for, it is true at once.
    component.started_ = !wanted.firstFrame;
    if (wanted.firstFrame)
        firstFrame_.emplace_back(&component);
    if (wanted.frame)
        everyFrame_.emplace_back(&component);
    if (wanted.motion)
        motion_.emplace_back(&component);
    if (wanted.afterFrame)
        afterFrame_.emplace_back(&component);
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.IsActive())
        return 0;
    const RoutineId id = ++lastRoutine_;
    routines_.push_back(std::make_unique<Running>(Running{id, &owner, owner.deactivations_, std::move(routine)}));
    Resume(*routines_.back());
    return id;
}

// Only marks it: a routine may stop itself, and its frame must then stay until it next waits.
void Scheduler::Stop(RoutineId id) {
    for (const auto& running : routines_)
        if (running->id == id)
            running->stopped = true;
}

// Callbacks create components and start routines, so the lists may grow during these loops.
// NOLINTBEGIN(modernize-loop-convert)
void Scheduler::RunFirstFrames() {
    // The size is read anew, so an active component created during the pass still gets its first
    // frame in it; inactive ones stay listed for a later frame.
    for (std::size_t i = 0; i < firstFrame_.size(); ++i) {
        Component* component = firstFrame_[i].Get();
        if (component == nullptr || !component->IsActive())
            continue;
        component->started_ = true;
        Guarded([&] { component->OnFirstFrame(); });
    }
    std::erase_if(firstFrame_, [](const Handle<Component>& component) { return !component || component->started_; });
}

void Scheduler::Run(std::vector<Handle<Component>>& components, void (Component::*callback)()) {
    std::erase_if(components, [](const Handle<Component>& component) { return !component; });
    // The count is fixed, so components enrolled by a callback are first called in the next pass.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.started_ && component.IsActive())
            Guarded([&] { (component.*callback)(); });
    }
}

void Scheduler::RunRoutines() {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Running& running = *routines_[i];
        if (running.wakeFrame <= frame_ && !running.IsOver())
            Resume(running);
    }
    std::erase_if(routines_, [](const auto& running) { return running->IsOver(); });
}
// NOLINTEND(modernize-loop-convert)

void Scheduler::Resume(Running& running) const {
    // Stays 0 if the routine throws, which ends it just like a normal finish.
    int frames = 0;
    Guarded([&] { frames = running.routine.Resume(); });
    // Seconds(0.1F) is 6 frames, so a routine resumed in frame 100 wakes in frame 106.
    running.wakeFrame = frame_ + static_cast<std::uint64_t>(frames);
    running.stopped = running.stopped || frames == 0;
}

} // namespace ink
