#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace ink {

inline constexpr int framesPerSecond = 60;
/// The length of every frame, in seconds.
inline constexpr float frameTime = 1.0F / framesPerSecond;

/// The frames that pass until `seconds` are over; at least one.
int FramesIn(float seconds);

using RoutineId = std::uint64_t;

/// A function that waits across frames with `co_await NextFrame()` or `co_await Seconds(n)`. It does nothing until
/// it is given to Component::StartRoutine. Write routines as member functions that take their arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        int framesToWait = 0;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs up to the next wait and returns its length in frames, or 0 when the routine has finished.
    int Resume();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

struct Wait {
    int frames = 1;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const noexcept {
        routine.promise().framesToWait = frames;
    }
    void await_resume() const noexcept {}
};

inline Wait NextFrame() { return {1}; }
inline Wait Seconds(float seconds) { return {FramesIn(seconds)}; }

} // namespace ink
