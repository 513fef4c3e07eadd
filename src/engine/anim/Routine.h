#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Coroutine.h"

namespace eng {

class Component;
struct RoutineState;

// A timed sequence written as straight-line code:
//   Routine Blink() { img.SetActive(false); co_await WaitSeconds(0.5f); img.SetActive(true); }
// Started with Component::StartCoroutine, it runs at once up to its first
// wait and stops for good when its component's object is hidden. A routine
// may co_await another routine, which then runs to its end first.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    explicit Routine(Handle h) : handle_(h) {}

private:
    friend class RoutineScheduler;
    Handle handle_;
};

enum class WaitKind { None, Seconds, SecondsUnscaled, NextFrame, EndOfFrame, FixedTick, Until };

struct RoutineState {
    std::uint64_t id = 0;
    const Component* owner = nullptr;
    Routine root{Routine::Handle{}};
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    std::int64_t requestedFrame = 0;
    std::int64_t requestedTick = 0;
    bool requestedAtEndOfFrame = false;
    std::function<bool()> until;
    bool finished = false;
    bool stopped = false;
};

// Awaitables. Seconds are scaled by the time scale unless said otherwise.
struct WaitSeconds {
    // A constructor rather than an aggregate: compilers without C++20's
    // parenthesised aggregate init (clang, for the fuzz build) take both forms.
    constexpr WaitSeconds(float seconds_, bool unscaled_ = false) : seconds(seconds_), unscaled(unscaled_) {}
    float seconds;
    bool unscaled = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct NextFixedTick {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    bool running() const;
    std::uint64_t id() const { return id_; }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(const Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    bool IsRunning(std::uint64_t id) const;

    // Frame phases, called by the runtime.
    void ResumeFixedTick(std::int64_t tick);
    void ResumeFrame(std::int64_t frame, double scaledTime, double unscaledTime);
    void ResumeEndOfFrame(std::int64_t frame);

private:
    void Resume(RoutineState& s);
    void Sweep();
    std::vector<std::unique_ptr<RoutineState>> states_;
    std::uint64_t nextId_ = 1;
};

}  // namespace eng
