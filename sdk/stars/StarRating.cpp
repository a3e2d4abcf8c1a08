/*
 * Reveals up to three stars in order, timed by an accumulator that onUpdate feeds with frame time.
 * Reset rewinds the count and the clock; showNext pops one star and moves the count on.
 */
#include "sdk/stars/StarRating.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"

namespace cs::stars {

namespace {
// Frame times add up with rounding error; a reveal due "now" must not slip a frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void StarRating::SetNumberOfStars(int n) { number_ = std::clamp(n, 0, kStars); }

void StarRating::Reset() {
    for (auto& star : stars) {
        if (!star) continue;
        // A pop still running would otherwise go on scaling the star after it is set to zero.
        tween::kill(*star);
        star->setLocalScale({0, 0, 0});
        star->setVisible(false);
    }
    shown_ = 0;
    elapsed_ = 0;
    revealing_ = true;
}

void StarRating::onUpdate() {
    if (!revealing_) return;
    if (shown_ >= number_) {
        revealing_ = false;
        return;
    }
    elapsed_ += engine().time().delta;
    while (revealing_ && elapsed_ + kTimeSlack >= revealInterval) {
        // Keeps the remainder: with 0.35 s between stars, 0.40 s shows one and leaves 0.05 s.
        elapsed_ -= revealInterval;
        showNext();
        if (shown_ >= number_) revealing_ = false;
    }
}

void StarRating::showNext() {
    Ref<Object>& star = stars[static_cast<size_t>(shown_)];
    ++shown_;
    // An empty slot still uses up its turn and its interval.
    if (!star) return;
    Object& o = *star;
    o.setLocalScale({0, 0, 0});
    o.setVisible(true);
    tween::sequence(engine())
        .then(tween::scale(o, {1.2f, 1.2f, 1.2f}, popUpSeconds))
        .then(tween::scale(o, {1, 1, 1}, popSettleSeconds));
}

}  // namespace cs::stars
