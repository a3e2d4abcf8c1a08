/*
 * Finds the nearest 3D box that a ray enters. castRay walks the live colliders and has enterBox
 * cut the ray against each box in that box's own space, then turns the returned parameter into a
 * world distance and keeps the smallest. The hit is written only when a nearer box is found, so it
 * stays untouched on a miss.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"

namespace cs {

namespace {

// Where a ray enters a box, in the box's local space. The ray is carried into local space
// point by point, so its parameter is the same in both spaces.
bool enterBox(const Collider& c, const Ray& ray, float& tHit, Vec3& localHit) {
    const WorldTransform m = c.object().worldTransform();
    Vec3 origin = m.applyInverse(ray.origin);
    // The difference of two carried points drops the translation but keeps the scale: under a
    // scale of 2 in x, a unit step along x becomes 0.5 here.
    Vec3 dir = m.applyInverse(ray.origin + ray.direction) - origin;
    // The absolute value keeps lo at or below hi when a size is negative.
    const float lo[3] = {c.center.x - std::fabs(c.size.x) / 2, c.center.y - std::fabs(c.size.y) / 2,
                         c.center.z - std::fabs(c.size.z) / 2};
    const float hi[3] = {c.center.x + std::fabs(c.size.x) / 2, c.center.y + std::fabs(c.size.y) / 2,
                         c.center.z + std::fabs(c.size.z) / 2};
    const float org[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    for (int k = 0; k < 3; ++k) {
        // A ray parallel to these two faces never crosses them: it lies between them all along or
        // misses the box, and dividing would blow up.
        if (std::fabs(d[k]) < 1e-12f) {
            if (org[k] < lo[k] || org[k] > hi[k]) return false;
            continue;
        }
        float t1 = (lo[k] - org[k]) / d[k], t2 = (hi[k] - org[k]) / d[k];
        if (t1 > t2) std::swap(t1, t2);
        // The ray is inside the box from its latest entry to its earliest exit. For faces at z =
        // -0.5 and 0.5, a ray from z = -10 along +z has 9.5 and 10.5.
        tEnter = std::max(tEnter, t1);
        tExit = std::min(tExit, t2);
    }
    // A negative entry means the ray starts inside the box or the box lies behind it.
    if (tEnter > tExit || tEnter < 0) return false;
    tHit = tEnter;
    localHit = origin + dir * tEnter;
    return true;
}

}  // namespace

bool Physics::castRay(Engine& engine, const Ray& ray, RayHit& hit) {
    float dirLength = ray.direction.length();
    if (dirLength <= 0) return false;
    bool found = false;
    float best = 0;
    for (Component* comp : engine.liveComponents(ComponentKind::Collider)) {
        auto* c = static_cast<Collider*>(comp);
        if (!c->is3D()) continue;
        float t;
        Vec3 local;
        if (!enterBox(*c, ray, t, local)) continue;
        float distance = t * dirLength;
        if (found && distance >= best) continue;  // ties: the first in scene order
        found = true;
        best = distance;
        hit.collider = c;
        hit.object = &c->object();
        hit.point = ray.origin + ray.direction * t;
        hit.distance = distance;
        float w = std::fabs(c->size.x), h = std::fabs(c->size.y);
        // Measured from the box's lower-left corner, so its centre gives 0.5; a side of zero width
        // gives 0 instead of a division by zero.
        hit.textureCoord = {w > 0 ? (local.x - (c->center.x - w / 2)) / w : 0.f,
                            h > 0 ? (local.y - (c->center.y - h / 2)) / h : 0.f};
    }
    return found;
}

}  // namespace cs
