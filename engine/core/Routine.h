#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Coro.h"

namespace cs {

// How something that runs beside the routines (a tween, a sequence) came to its end. Whoever
// runs it sets the state once; a routine that waits for it reads it.
struct MotionEnd {
    enum class State { Running, Finished, Killed, TargetLost } state = State::Running;
};

// What a suspended routine waits for before it goes on.
struct RoutineWait {
    enum class Kind { Frame, Scaled, Real, Motion } kind = Kind::Frame;
    double seconds = 0;
    std::shared_ptr<const MotionEnd> motion;  // Kind::Motion: goes on once this has ended
};

// A frame-driven routine written as a C++20 coroutine:
//   Routine Customer::Visit() { co_await waitSeconds(1); ... }
// It belongs to the component that starts it and ends with that component's object.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        // A routine that awaits another runs the other to its end first (co_await Child()).
        coro::coroutine_handle<promise_type> child;
        coro::coroutine_handle<promise_type> parent;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) destroyChain(handle_);
    }
    // Destroys a routine frame with any child it is waiting for.
    static void destroyChain(Handle h) {
        while (h) {
            Handle next = h.promise().child;
            h.destroy();
            h = next;
        }
    }

    Handle release() { return std::exchange(handle_, {}); }

    // co_await inside another routine: the child starts at once and the caller goes on when
    // it has ended. The child belongs to the caller's entry, so it stops with it.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    bool await_suspend(Handle caller) {
        Handle c = handle_;
        caller.promise().child = c;
        c.promise().parent = caller;
        c.resume();
        if (c.done()) {
            caller.promise().child = {};
            return false;  // it ended without waiting: the caller goes straight on (this frees it)
        }
        handle_ = {};  // from here the scheduler owns the child and frees it when it ends
        return true;
    }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};

// Wait this many seconds of scaled game time.
inline WaitAwaiter waitSeconds(double s) { return {{RoutineWait::Kind::Scaled, s, nullptr}}; }
// Wait this many seconds of real time (not affected by the time scale).
inline WaitAwaiter waitRealtime(double s) { return {{RoutineWait::Kind::Real, s, nullptr}}; }
// Go on in the next frame.
inline WaitAwaiter nextFrame() { return {{RoutineWait::Kind::Frame, 0, nullptr}}; }

// Identifies a started routine so that it can be stopped.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace cs
