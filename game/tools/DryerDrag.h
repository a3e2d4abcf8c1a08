#pragma once
#include "engine/audio/SoundSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "game/tools/Drag.h"

namespace cs {

class SprayScene;

// The hair dryer of the spray mode: while it is held inside its drying area, every frame dries
// the case a little more; when dry, it flies off and tells the scene.
class DryerDrag : public Drag {
public:
    Ref<SprayScene> _script;
    Ref<ParticleSystem> par;
    Ref<SoundSource> toolSound;
    float timer = 0;
    Ref<Object> max_x, min_x, max_y, min_y;

    void onWorldPress() override;
    void onWorldDrag() override;
    void onWorldRelease() override;

private:
    bool insideDryingArea() const;
    void setAnimator(bool on);
};

}  // namespace cs
