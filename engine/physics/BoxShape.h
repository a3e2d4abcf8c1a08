#pragma once
#include "engine/core/Math.h"

namespace cs {

class Collider;

// A collider's box in the world: a parallelogram on the screen plane (the box's corners through
// the object's transform) and a depth range.
struct WorldBox {
    Vec2 corners[4];  // lower-left, lower-right, upper-right, upper-left of the local box
    float zMin = 0, zMax = 0;
};

WorldBox worldBoxOf(const Collider& c);
// Separating-axis test on the screen plane, and on depth when withDepth. Touching counts.
bool boxesOverlap(const WorldBox& a, const WorldBox& b, bool withDepth);

}  // namespace cs
