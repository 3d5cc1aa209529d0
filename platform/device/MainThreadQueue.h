#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace ink {

/// The only way in for other threads: what they post runs on the main thread at the start of the next frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> task);
    void RunPosted();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

} // namespace ink
