#pragma once
#include "engine/core/Routine.h"
#include "game/presentation/LoopingEffect.h"

namespace cs {

// A pop-up pulse: up by a tenth, back, again and again; each half takes `time`. Around 1, or
// around the object's own x scale with consider_own_scale.
class My_Popup : public LoopingEffect {
public:
    float time = 1;
    bool consider_own_scale = false;
    float org_scale_value = 1;  // the x scale when the scene started

    void onStart() override;
    void Start_Animation() { run(Pulse()); }

protected:
    void begin() override { Start_Animation(); }

private:
    Routine Pulse();
};

}  // namespace cs
