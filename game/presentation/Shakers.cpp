#include "game/presentation/Shakers.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace cs {

Routine My_Shaker::Shake() {
    const Vec3 strength{0.075f, 0.075f, 0.075f};
    bool finished = co_await tween::shakeScale(object(), 5, strength, 1, 90, true);
    if (finished) Jelly_shake();  // a shake stopped from outside ends the loop
}

void My_RotationShaker::Jelly_shake() { tween::shakeRotation(object(), 1, 10).loops(-1, LoopType::Restart); }

}  // namespace cs
