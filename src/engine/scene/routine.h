#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

/// `co_await Seconds(2)` waits that much game time, and at least a frame.
struct Seconds {
    explicit Seconds(float seconds) : duration(seconds) {}
    float duration;
};

/// `co_await NextFrame()` waits one frame.
struct NextFrame {};

/// Names one started routine. `co_await StartRoutine(...)` waits until it has ended, and at least a frame.
struct RoutineHandle {
    std::uint64_t id = 0;
};

/// The return type of a coroutine that Component::StartRoutine runs frame by frame. Take its parameters by value.
class [[nodiscard]] Routine {
public:
    struct Wait {
        float seconds = 0;
        RoutineHandle routine;
    };

    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Seconds seconds) { return Suspend({.seconds = seconds.duration}); }
        std::suspend_always await_transform(NextFrame) { return Suspend({}); }
        std::suspend_always await_transform(RoutineHandle other) { return Suspend({.routine = other}); }

    private:
        std::suspend_always Suspend(Wait until) {
            wait = until;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> handle) : coroutine(handle) {}

    std::coroutine_handle<promise_type> coroutine;
};

}  // namespace engine
