#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class Component;
class RoutineHandle;

/// `co_await NextFrame{}`
struct NextFrame {};
/// `co_await Seconds{0.5f}`: scaled time, and at least one frame.
struct Seconds {
    float duration;
};

/// A function that runs across frames, started by `Component::Start`. It can wait for `NextFrame`, `Seconds`, a
/// `Tween` (until it completes or is killed) or another routine. Take parameters by value, and write it as a member
/// function: a lambda's captures do not live past the first wait.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class Routines;
    /// Runs on to the next wait if the present one is over. False once the routine has ended or been stopped.
    bool Advance(const RoutineHandle& self);
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(Tween tween);
    std::suspend_always await_transform(Routine inner);

    // Frames are recycled: a routine per hit must not cost an allocation per hit.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

private:
    friend class Routine;
    std::uint64_t _wakeFrame = 0;
    double _wakeTime = 0;
    Tween _tween;
    Routine _inner;
    std::exception_ptr _failure;
};

/// Names a started routine. Harmless to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool Running() const;
    explicit operator bool() const { return Running(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class Routines;
    explicit RoutineHandle(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

/// Keeps the running routines and resumes them once a frame, in the order started.
class Routines {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAll(Component& owner);
    static void Update();
    static int Count();

private:
    static void Resume(std::size_t index);
};

} // namespace engine
