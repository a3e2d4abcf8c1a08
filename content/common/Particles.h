#pragma once
#include "engine/core/Math.h"

namespace cs {
class Object;
class ParticleSystem;
}

namespace cs::content {

// A burst of pictures thrown up and falling back (coins, stars) at a canvas position.
ParticleSystem& addShower(Object& parent, const char* name, const char* sprite, int count, Vec2 at);
// How a burst of confetti is thrown: how many pieces, how fast, which way (degrees, 90 up) and
// how wide a fan, from a strip `width` world units wide.
struct ConfettiThrow {
    int count;
    float speedMin, speedMax;
    float angle, spread;
    float width;
};
// Confetti in the party colours, thrown once from `at` and falling back as it spins.
ParticleSystem& addConfetti(Object& parent, const char* name, Vec2 at, const ConfettiThrow& how);
// A soft looping mist out of a nozzle (spray cans, the dryer's air), `rate` dots a second at
// up to `speed` world units a second; the caller gives it its colours.
ParticleSystem& addMist(Object& parent, const char* name, float speed, int rate);

}  // namespace cs::content
