/*
 * Collects tasks under a lock and runs them in the order they were posted.
 */
#include "platform/device/MainThreadQueue.h"

#include "platform/scene/Guarded.h"

namespace ink {

void MainThreadQueue::Post(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainThreadQueue::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex_);
        // Tasks run after the lock is released, so one may call Post without deadlock; what it
        // posts waits for the next run.
        due.swap(tasks_);
    }
    for (const auto& task : due)
        Guarded(task);
}

} // namespace ink
