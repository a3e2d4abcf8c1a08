/*
 * Plays a customer's visit as one routine, started in onStart, whose pauses and walks go through
 * waitShop and walkTo. Both stand still while the shop is covered. Visit reads hasEntertained
 * after each of its two waits at the desk; if it is still false after the second, the customer
 * walks off, the CallBack entries run and the object is destroyed.
 */
#include "game/shop/Customer.h"

#include <algorithm>
#include <cstdio>

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "game/presentation/SoundManager.h"

namespace cs {

void Customer::onStart() { run(Visit()); }

Routine Customer::waitShop(double seconds) {
    // Counts down by frame time, so two frames of 0.5 s end a wait of 1 s. The 1e-6 margin keeps a
    // rounding remainder from costing another frame.
    for (double left = seconds; left > 1e-6;) {
        co_await nextFrame();
        if (!covered()) left -= engine().time().delta;
    }
}

Routine Customer::walkTo(Vec3 to, double seconds) {
    const Vec3 from = object().position();
    for (double walked = 0; walked + 1e-6 < seconds;) {
        co_await nextFrame();
        if (covered()) continue;
        walked = std::min(seconds, walked + engine().time().delta);
        const float t = static_cast<float>(walked / seconds);
        // Each position is worked out from the fixed start, so rounding does not add up: 1.5 s
        // into a 3 s walk, t is 0.5 and the customer is halfway.
        object().setPosition(from + (to - from) * t);
    }
    // Lands exactly on the target, also when the loop stops just short of it or seconds is 0.
    object().setPosition(to);
}

Routine Customer::Visit() {
    startingPosition = object().position();
    engine().log().info("Start Courinte");
    co_await waitShop(1);

    engine().log().info("XXXXXXXXXXXXXXXXXXXX");
    Vec3 desk = customerInPos ? customerInPos->position() : startingPosition;
    char line[96];
    std::snprintf(line, sizeof line, "Customer walks to the desk at (%.2f, %.2f)", desk.x, desk.y);
    engine().log().info(line);
    co_await walkTo(desk, 3);

    SoundManager::play(engine(), &SoundManager::customerArriveSound);
    if (bubbleDialogue) {
        bubbleDialogue->setVisible(true);
        tween::sequence(engine())
            .then(tween::scale(*bubbleDialogue, {1.2f, 1.2f, 1}, 0.25f))
            .then(tween::scale(*bubbleDialogue, {1, 1, 1}, 0.25f));
    }
    // The order can be taken as soon as the customer stands at the desk.
    if (TapToStart) TapToStart->setVisible(true);
    co_await waitShop(4);

    // An order taken during the wait ends the routine here, so the customer stays in place and
    // CallBack is not run.
    if (hasEntertained) co_return;
    SoundManager::play(engine(), &SoundManager::customerMadSound);
    if (CustomerAnim) CustomerAnim->setInteger("Happy", 0);
    co_await waitShop(3);

    if (hasEntertained) co_return;
    if (TapToStart) TapToStart->setVisible(false);
    Vec3 away = object().position();
    away.x -= 10;
    co_await walkTo(away, 1);

    for (auto& next : CallBack)
        if (next) next();
    destroy(object());
}

void Customer::ResetCustomer() {
    tween::kill(object());
    object().setPosition(startingPosition);
    if (CustomerAnim) CustomerAnim->play("normal");
    if (bubbleDialogue) {
        bubbleDialogue->setLocalScale({0.3f, 0.3f, 1});
        bubbleDialogue->setVisible(false);
    }
}

}  // namespace cs
