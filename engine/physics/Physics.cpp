#include "engine/physics/Physics.h"

namespace cs {

void Physics::fixedStep(Engine&) {}

bool Physics::Raycast(const Ray&, RaycastHit&) { return false; }

}  // namespace cs
