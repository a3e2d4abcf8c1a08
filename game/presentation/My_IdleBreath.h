#pragma once
#include "engine/core/Routine.h"
#include "game/presentation/LoopingEffect.h"

namespace cs {

// A slow breathing scale loop on a button or figure, in five strengths. The first flag set
// wins; with none set it breathes gently. The flags are read at the start of every cycle.
class My_IdleBreath : public LoopingEffect {
public:
    bool is_level_1 = false;
    bool is_level_2 = false;
    bool is_level_3 = false;
    bool is_level_4 = false;

    // One cycle of four scale steps (12.5 s); its end starts the next.
    void Idle_Breath() { run(Cycle()); }

    struct Strength {
        float high, low;  // steps 1 and 3 swell to high, step 4 sinks to low
    };
    Strength strength() const;

protected:
    void begin() override { Idle_Breath(); }

private:
    Routine Cycle();
};

}  // namespace cs
