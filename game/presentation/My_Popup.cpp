#include "game/presentation/My_Popup.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace cs {

void My_Popup::onStart() {
    org_scale_value = object().localScale().x;
    LoopingEffect::onStart();
}

Routine My_Popup::Pulse() {
    // Only the x scale is read; y and depth follow it.
    const float up = consider_own_scale ? 1.1f * object().localScale().x : 1.1f;
    const float back = consider_own_scale ? org_scale_value : 1.f;
    const Vec3 big{up, up, 1}, small{back, back, 1};
    bool finished = co_await tween::scale(object(), big, time);
    if (finished) finished = co_await tween::scale(object(), small, time);
    if (finished) Start_Animation();  // a pulse stopped from outside ends the loop
}

}  // namespace cs
