#pragma once
#include "engine/core/Math.h"

namespace cs {

class Camera;
class Object;

// An object's local space as seen on screen (viewport pixels, y up): an origin and the images of
// the local x and y unit vectors. Object and camera transforms are affine, so three points say it
// all and each corner costs two multiplications instead of a walk up the tree.
struct ScreenMapping {
    Vec2 origin, ex, ey;

    static ScreenMapping of(const Object& object, const Camera& camera);
    Vec2 apply(Vec2 local) const { return origin + ex * local.x + ey * local.y; }
    float unitX() const { return ex.length(); }  // screen pixels per local unit
    float unitY() const { return ey.length(); }
};

}  // namespace cs
