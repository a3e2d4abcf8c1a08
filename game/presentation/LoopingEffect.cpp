/*
 * Starts the loop in onStart() and restarts it in onEnable() only after onDisable() has
 * interrupted it, so an enabling before the first start does not set off a second loop.
 */
#include "game/presentation/LoopingEffect.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace cs {

void LoopingEffect::onStart() {
    started_ = true;
    begin();
}

void LoopingEffect::onEnable() {
    if (!interrupted_) return;
    interrupted_ = false;
    begin();
}

void LoopingEffect::onDisable() {
    if (!started_) return;
    interrupted_ = true;
    tween::kill(object());
}

}  // namespace cs
