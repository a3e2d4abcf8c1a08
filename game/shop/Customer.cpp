#include "game/shop/Customer.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "game/presentation/SoundManager.h"

namespace cs {

void Customer::onStart() { run(Visit()); }

Routine Customer::Visit() {
    startingPosition = object().position();
    engine().log().info("Start Courinte");
    co_await waitSeconds(1);

    engine().log().info("XXXXXXXXXXXXXXXXXXXX");
    Vec3 desk = customerInPos ? customerInPos->position() : startingPosition;
    Log* log = &engine().log();
    co_await tween::move(object(), desk, 3).ease(Ease::Linear).onStart([desk, log] {
        char line[96];
        std::snprintf(line, sizeof line, "Customer walks to the desk at (%.2f, %.2f)", desk.x, desk.y);
        log->info(line);
    });

    SoundManager::play(&SoundManager::customerArriveSound);
    if (bubbleDialogue) {
        bubbleDialogue->setVisible(true);
        tween::sequence(engine())
            .then(tween::scale(*bubbleDialogue, {1.2f, 1.2f, 1}, 0.25f))
            .then(tween::scale(*bubbleDialogue, {1, 1, 1}, 0.25f));
    }
    // The order can be taken as soon as the customer stands at the desk.
    if (TapToStart) TapToStart->setVisible(true);
    co_await waitSeconds(4);

    if (hasEntertained) co_return;
    SoundManager::play(&SoundManager::customerMadSound);
    if (CustomerAnim) CustomerAnim->setInteger("Happy", 0);
    co_await waitSeconds(3);

    if (hasEntertained) co_return;
    if (TapToStart) TapToStart->setVisible(false);
    co_await tween::moveX(object(), object().position().x - 10, 1).ease(Ease::Linear);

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
