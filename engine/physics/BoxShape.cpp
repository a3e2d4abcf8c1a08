/*
 * Places a collider's box in the world and tells whether two such boxes overlap. worldBoxOf
 * carries the corners and both depth ends through the object's transform; boxesOverlap then looks
 * for an axis on which the two boxes leave a gap, and a single gap is enough to say no.
 */
#include "engine/physics/BoxShape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

namespace cs {

WorldBox worldBoxOf(const Collider& c) {
    const Object& o = c.object();
    Vec3 h{c.size.x / 2, c.size.y / 2, c.size.z / 2};
    WorldBox b;
    const Vec2 local[4] = {{c.center.x - h.x, c.center.y - h.y},
                           {c.center.x + h.x, c.center.y - h.y},
                           {c.center.x + h.x, c.center.y + h.y},
                           {c.center.x - h.x, c.center.y + h.y}};
    const WorldTransform m = o.worldTransform();
    for (int i = 0; i < 4; ++i) b.corners[i] = m.apply({local[i], 0}).xy();
    float z0 = m.apply({0, 0, c.center.z - h.z}).z;
    float z1 = m.apply({0, 0, c.center.z + h.z}).z;
    // A negative depth size puts z0 above z1; the depth test relies on zMin <= zMax.
    b.zMin = std::min(z0, z1);
    b.zMax = std::max(z0, z1);
    return b;
}

namespace {

void project(const WorldBox& b, Vec2 axis, float& lo, float& hi) {
    lo = hi = b.corners[0].x * axis.x + b.corners[0].y * axis.y;
    for (int i = 1; i < 4; ++i) {
        float d = b.corners[i].x * axis.x + b.corners[i].y * axis.y;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

bool separatedOn(const WorldBox& a, const WorldBox& b, Vec2 edge) {
    Vec2 axis{-edge.y, edge.x};
    float len = axis.length();
    if (len < 1e-12f) return false;  // a flat box has no such edge direction
    axis = axis / len;
    float aLo, aHi, bLo, bHi;
    project(a, axis, aLo, aHi);
    project(b, axis, bLo, bHi);
    // The comparison is strict so that touching counts as overlap: ranges 0..1 and 1..2 share the
    // point 1 and are not separated.
    return aHi < bLo || bHi < aLo;
}

}  // namespace

bool boxesOverlap(const WorldBox& a, const WorldBox& b, bool withDepth) {
    if (withDepth && (a.zMax < b.zMin || b.zMax < a.zMin)) return false;
    for (const WorldBox* box : {&a, &b}) {
        // Opposite sides of a parallelogram are parallel, so two edges from corner 0 give both of
        // a box's normals.
        if (separatedOn(a, b, box->corners[1] - box->corners[0])) return false;
        if (separatedOn(a, b, box->corners[3] - box->corners[0])) return false;
    }
    // Flat boxes (zero width or height) still need the axes of the screen to be checked.
    if (separatedOn(a, b, {1, 0}) || separatedOn(a, b, {0, 1})) return false;
    return true;
}

}  // namespace cs
