/*
 * Turns frame time into eased progress for single tweens, and keeps the list of motions that run
 * on their own. TweenManager::update() advances each motion in the list and afterwards drops those
 * no longer active. A motion passed to a sequence through take() leaves the list and gets its time
 * from that sequence instead.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace cs {

Tween::Tween(const void* target, std::shared_ptr<bool> targetAlive, float duration)
    : target_(target), alive_(std::move(targetAlive)), duration_(std::max(0.f, duration)) {}

namespace {
// The tween's clock adds up frame times as the routines' clock does (in double, with the same
// slack), so a routine awaiting a tween goes on exactly where a wait of its length would.
constexpr double kSlack = 1e-9;
}  // namespace

bool Tween::advance(float scaledDt, float realDt) {
    if (!active()) return false;
    if (targetGone()) {  // the tween dies silently with its target
        finish(State::TargetLost);
        return false;
    }
    elapsed_ += realtime_ ? realDt : scaledDt;
    if (elapsed_ + kSlack < delay_) return true;
    if (!started_) {
        started_ = true;
        if (capture) capture();
        if (onStart_) onStart_();
        // capture or onStart_ may have destroyed the target or killed the tween, so both are
        // checked before apply writes anything.
        if (targetGone()) finish(State::TargetLost);
        if (!active()) return false;
    }
    double local = elapsed_ - delay_;
    bool infinite = loops_ < 0;
    // One long frame can complete several loops. With duration 0.5, 3 loops and local 1.2, two
    // loops end here, local drops to 0.2 and the third shows t = 0.4.
    for (;;) {
        if (local + kSlack < duration_) {
            float t = static_cast<float>(local / duration_);
            float raw = (loopType_ == LoopType::Yoyo && loopDone_ % 2 == 1) ? 1 - t : t;
            if (apply) apply(easeAppliesInside ? raw : evaluate(ease_, raw), raw);
            return true;
        }
        // One loop done.
        float raw = (loopType_ == LoopType::Yoyo && loopDone_ % 2 == 1) ? 0.f : 1.f;
        if (apply) apply(easeAppliesInside ? raw : evaluate(ease_, raw), raw);
        loopDone_++;
        // A loop count of 0 still plays once; a negative one never gets in here.
        if (!infinite && loopDone_ >= std::max(1, loops_)) {
            finish(State::Finished);
            if (onComplete_) onComplete_();
            return false;
        }
        // Taking finished loops off elapsed_ as well lets the next frame's local count from the
        // start of the current loop, with the delay still included.
        elapsed_ -= duration_;
        local -= duration_;
        if (loopType_ == LoopType::Incremental && capture) capture();
        // A zero duration never shrinks local, so endless loops would spin here forever. Instead
        // one loop passes per frame.
        if (duration_ <= 0) return true;
    }
}

void Tween::jumpToEnd() {
    if (!apply) return;
    // A tween still in its delay has read no start value yet, and apply may need one. State and
    // callbacks are left to the caller.
    if (!started_ && capture) capture();
    apply(1.f, 1.f);
}

void TweenManager::update(float scaledDt, float realDt) {
    // Callbacks may add or take motions, which changes motions_; the copy keeps the iteration
    // valid and its motions alive.
    auto current = motions_;
    for (auto& m : current)
        if (!m->held_) m->advance(scaledDt, realDt);  // held: taken by a sequence during this update
    motions_.erase(std::remove_if(motions_.begin(), motions_.end(), [](auto& m) { return !m->active(); }),
                   motions_.end());
}

int TweenManager::kill(const void* target, bool complete) {
    int n = 0;
    for (auto& m : motions_) {
        if (!m->active() || !m->involves(target)) continue;
        if (complete) m->jumpToEnd();
        m->kill();
        ++n;
    }
    return n;
}

int TweenManager::countFor(const void* target) const {
    // A sequence counts once, however many of its steps involve the target.
    return static_cast<int>(std::count_if(motions_.begin(), motions_.end(),
                                          [&](auto& m) { return m->active() && m->involves(target); }));
}

std::shared_ptr<Motion> TweenManager::take(Motion& motion) {
    auto it = std::find_if(motions_.begin(), motions_.end(), [&](auto& m) { return m.get() == &motion; });
    if (it == motions_.end()) return nullptr;
    // Moved out first, because erasing the entry could otherwise destroy the motion.
    std::shared_ptr<Motion> m = std::move(*it);
    motions_.erase(it);
    m->held_ = true;
    return m;
}

}  // namespace cs
