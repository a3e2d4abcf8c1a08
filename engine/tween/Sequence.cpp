/*
 * Plays a list of steps in order, each a motion or a plain callback. next_ marks the first step
 * still to run: advance() runs the callbacks at the front, gives the frame to one motion and moves
 * on when that finishes. Killing, matching a target and jumping to the end look only at steps from
 * next_ on.
 */
#include "engine/tween/Sequence.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"

namespace cs {

Sequence& Sequence::then(Motion& step) {
    // take() moves the step out of the manager, so it is not advanced twice. The sequence itself
    // is refused first, as it would end up owning itself.
    std::shared_ptr<Motion> owned = &step == this ? nullptr : engine_->tweens().take(step);
    if (owned)
        steps_.push_back({std::move(owned), {}});
    else
        engine_->log().error("A sequence step must be a tween that is neither running on its own nor a step already");
    return *this;
}

Sequence& Sequence::call(std::function<void()> fn) {
    steps_.push_back({nullptr, std::move(fn)});
    return *this;
}

Sequence& Sequence::wait(float seconds) {
    // Held here directly and never added to the manager; having no target, it cannot get the
    // sequence killed.
    auto pause = std::make_shared<Tween>(nullptr, nullptr, seconds);
    pause->ease(Ease::Linear);
    steps_.push_back({std::move(pause), {}});
    return *this;
}

void Sequence::kill() {
    if (!active()) return;
    // A callback may kill its own sequence; the state set here is what stops the loop in
    // runCalls().
    finish(State::Killed);
    killSteps();
}

void Sequence::killSteps() {
    for (size_t i = next_; i < steps_.size(); ++i)
        if (steps_[i].motion) steps_[i].motion->kill();
}

bool Sequence::end(State how) {
    finish(how);
    killSteps();
    return false;
}

void Sequence::runCalls() {
    while (active() && next_ < steps_.size() && !steps_[next_].motion) {
        // next_ moves on before the callback runs, so a kill from inside it touches later steps
        // only.
        auto fn = steps_[next_++].call;  // a copy: the call may add steps
        if (fn) fn();
    }
}

bool Sequence::advance(float scaledDt, float realDt) {
    runCalls();
    if (!active()) return false;  // a call killed it
    if (next_ == steps_.size()) return end(State::Finished);
    // This copy keeps the motion alive if a callback inside its advance() adds steps and the
    // vector reallocates.
    std::shared_ptr<Motion> step = steps_[next_].motion;
    if (step->advance(scaledDt, realDt)) return true;
    switch (step->state()) {
        case State::Finished:
            // The calls after it run now, as its onComplete would; the next motion starts next frame.
            ++next_;
            runCalls();
            if (!active()) return false;
            return next_ == steps_.size() ? end(State::Finished) : true;
        case State::TargetLost: return end(State::TargetLost);
        default: return end(State::Killed);  // a step killed on its own stops the rest
    }
}

// Finished steps no longer count: killing the target of one leaves the sequence running.
bool Sequence::involves(const void* target) const {
    for (size_t i = next_; i < steps_.size(); ++i)
        if (steps_[i].motion && steps_[i].motion->involves(target)) return true;
    return false;
}

// Goes in step order, so where two steps move the same value the later one wins; callbacks are not
// run.
void Sequence::jumpToEnd() {
    for (size_t i = next_; i < steps_.size(); ++i)
        if (steps_[i].motion) steps_[i].motion->jumpToEnd();
}

namespace tween {
Sequence& sequence(Engine& engine) { return engine.tweens().add(std::make_shared<Sequence>(engine)); }
}  // namespace tween

}  // namespace cs
