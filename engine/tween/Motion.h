#pragma once
#include <memory>

#include "engine/core/Routine.h"

namespace cs {

// Anything the tween manager runs: a tween or a sequence of them. It ends in one of three ways:
// it runs to its end, it is killed, or its target is destroyed.
//
// A routine can wait for that end, so it says each duration once:
//   co_await tween::move(object(), desk, 3).ease(Ease::Linear);
// The routine goes on in the routines step of the frame after the motion ended. For a tween
// started before the tweens step of a frame (input, updates, routines) that is exactly where a
// waitSeconds of its delay and duration would have resumed it; one started later in the frame (by
// a tween callback, at the end of the frame) first moves in the next frame, and so ends, and is
// awaited, one frame after such a wait would have resumed. When the motion is killed
// the routine goes on as well (the kill stops the movement, not the caller) and the co_await reads
// false. When the motion's target is destroyed the routine ends, as an onComplete would never run:
// its next steps would act on an object that is gone. The motion does not belong to the routine:
// a routine that stops leaves it running.
//
// The manager owns every motion and frees it once it has ended: keep the Tween& or Sequence& a
// shorthand returns only to set it up and to co_await it at once, never across a wait.
class Motion {
public:
    virtual ~Motion() = default;
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

    using State = MotionEnd::State;
    State state() const { return end_->state; }
    bool active() const { return state() == State::Running; }

    // Stops it where it is, without its completion callbacks.
    virtual void kill() { finish(State::Killed); }

    struct Awaiter {
        std::shared_ptr<MotionEnd> end;
        bool await_ready() const noexcept {
            return end->state == State::Finished || end->state == State::Killed;
        }
        void await_suspend(Routine::Handle h) const noexcept {
            h.promise().wait = {RoutineWait::Kind::Motion, 0, end};
        }
        bool await_resume() const noexcept { return end->state == State::Finished; }  // false: killed
    };
    Awaiter operator co_await() const noexcept { return {end_}; }

protected:
    Motion() : end_(std::make_shared<MotionEnd>()) {}
    // Sets how it ended (only the first end counts).
    void finish(State how) {
        if (active()) end_->state = how;
    }

private:
    friend class TweenManager;
    friend class Sequence;
    // One frame of it; false once it has ended (finished, killed, or its target is gone).
    virtual bool advance(float scaledDt, float realDt) = 0;
    // Whether killing this target kills it.
    virtual bool involves(const void* target) const = 0;
    // Puts what it moves at its end values at once (killing with `complete`).
    virtual void jumpToEnd() = 0;

    std::shared_ptr<MotionEnd> end_;
    bool held_ = false;  // a step of a sequence: the sequence runs it, not the manager
};

}  // namespace cs
