#include "game/shop/Customer.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "game/presentation/SoundManager.h"

namespace cs {

void Customer::Start() { StartCoroutine(Visit()); }

Routine Customer::Visit() {
    startingPosition = transform().position();
    logger().info("Start Courinte");
    co_await wait_seconds(1);

    logger().info("XXXXXXXXXXXXXXXXXXXX");
    Vec3 desk = customerInPos ? customerInPos->position() : startingPosition;
    tween::move(transform(), desk, 3).ease(Ease::Linear).onStart([desk] {
        char line[96];
        std::snprintf(line, sizeof line, "Customer walks to the desk at (%.2f, %.2f)", desk.x, desk.y);
        logger().info(line);
    });
    co_await wait_seconds(3);

    SoundManager::play(&SoundManager::customerArriveSound);
    if (bubbleDialogue) {
        bubbleDialogue->SetActive(true);
        Object* bubble = bubbleDialogue.get();
        tween::scale(*bubble, {1.2f, 1.2f, 1}, 0.25f).onComplete([bubble] { tween::scale(*bubble, {1, 1, 1}, 0.25f); });
    }
    co_await wait_seconds(1);

    if (TaptoStart) TaptoStart->SetActive(true);
    co_await wait_seconds(3);

    if (hasEntertained) co_return;
    SoundManager::play(&SoundManager::customerMadSound);
    if (CutomerAnim) CutomerAnim->SetInteger("Happy", 0);
    co_await wait_seconds(3);

    if (hasEntertained) co_return;
    if (TaptoStart) TaptoStart->SetActive(false);
    tween::moveX(transform(), transform().position().x - 10, 1).ease(Ease::Linear);
    co_await wait_seconds(1);

    for (auto& next : CallBack)
        if (next) next();
    Destroy(gameObject());
}

void Customer::ResetCustomer() {
    tween::kill(transform());
    transform().setPosition(startingPosition);
    if (CutomerAnim) CutomerAnim->Play("normal");
    if (bubbleDialogue) {
        bubbleDialogue->setLocalScale({0.3f, 0.3f, 1});
        bubbleDialogue->SetActive(false);
    }
}

}  // namespace cs
