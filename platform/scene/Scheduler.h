/*
 * Holds the per-frame state of components and routines; BeginFrame comes first in a frame, since
 * the routines' wake frames are compared with its counter.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

/// Calls the components' frame callbacks, in the order the components were created, and resumes their routines.
class Scheduler {
public:
    void Enrol(Component& component);
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);

    void BeginFrame() { ++frame_; }
    void RunFirstFrames();
    void RunFrames() { Run(everyFrame_, &Component::OnFrame); }
    void RunRoutines();
    void RunMotion() { Run(motion_, &Component::OnMotion); }
    void RunAfterFrames() { Run(afterFrame_, &Component::OnAfterFrame); }

    std::uint64_t Frame() const { return frame_; }

private:
    struct Running {
        RoutineId id;
        Handle<Component> owner;
        // The owner's count when the routine began; a different one means it was switched off
        // since, even if it is on again.
        int ownerDeactivations;
        Routine routine;
        std::uint64_t wakeFrame = 0;
        bool stopped = false;

        bool IsOver() const;
    };

    static void Run(std::vector<Handle<Component>>& components, void (Component::*callback)());
    void Resume(Running& running) const;

    std::vector<Handle<Component>> firstFrame_;
    std::vector<Handle<Component>> everyFrame_;
    std::vector<Handle<Component>> motion_;
    std::vector<Handle<Component>> afterFrame_;
    // Held by pointer so that a Running stays put when a routine starts another and the vector
    // grows.
    std::vector<std::unique_ptr<Running>> routines_;
    // Raised before use, so 0 is free for Start to return when the owner is inactive.
    RoutineId lastRoutine_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace ink
