#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/presentation/LoopingEffect.h"

namespace cs {

// A jelly wobble of the scale: a 5 s shake that fades out, then the next.
class My_Shaker : public LoopingEffect {
public:
    void Jelly_shake() { run(Shake()); }

protected:
    void begin() override { Jelly_shake(); }

private:
    Routine Shake();
};

// A wobble of the angle, 10 degrees about the screen axis, one second a round, for ever. The
// tween repeats itself, so it goes on while its object is hidden.
class My_RotationShaker : public Component {
public:
    void onStart() override { Jelly_shake(); }
    void Jelly_shake();
};

}  // namespace cs
