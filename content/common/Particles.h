#pragma once
#include "engine/core/Math.h"

namespace cs {
class Object;
class ParticleSystem;
}

namespace cs::content {

// A burst of pictures thrown up and falling back (coins, stars) at a canvas position.
ParticleSystem& addShower(Object& parent, const char* name, const char* sprite, int count, Vec2 at);

}  // namespace cs::content
