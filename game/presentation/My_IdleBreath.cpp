#include "game/presentation/My_IdleBreath.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace cs {

My_IdleBreath::Strength My_IdleBreath::strength() const {
    if (is_level_1) return {1.025f, 0.98f};
    if (is_level_2) return {1.05f, 0.95f};
    if (is_level_3) return {1.1f, 0.9f};
    if (is_level_4) return {1.2f, 0.8f};
    return {1.01f, 0.99f};
}

Routine My_IdleBreath::Cycle() {
    const Strength s = strength();
    struct Step {
        float to, seconds;
    };
    const Step steps[] = {{s.high, 3}, {1, 2.5f}, {s.high, 3}, {s.low, 4}};
    for (const Step& step : steps) {
        const Vec3 target{step.to, step.to, 0};  // depth 0: the loop has always flattened it
        bool finished = co_await tween::scale(object(), target, step.seconds);
        // A motion stopped from outside ends the loop, as it would end a chain of completions.
        if (!finished) co_return;
    }
    Idle_Breath();
}

}  // namespace cs
