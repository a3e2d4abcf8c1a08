#pragma once
#include "engine/core/Math.h"

namespace cs {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

// The orthographic main camera. It looks along +z from z = -10 and sees `halfHeight`
// world units above and below its centre; the screen is the game's viewport in pixels
// (origin lower-left, y up).
class Camera {
public:
    Vec3 position{0, 0, -10};
    float halfHeight = 5;
    Vec2 screenSize{720, 1280};  // pixels of the viewport
    // Pixels of the screen around the viewport on each side, where a screen is taller or wider
    // than the viewport (a phone's browser page); a background may reach into them
    // (Image::toScreenEdges). None in a window, which is letterboxed.
    struct Around {
        float left = 0, right = 0, bottom = 0, top = 0;
        bool any() const { return left > 0 || right > 0 || bottom > 0 || top > 0; }
    };
    Around around;

    float pixelsPerUnit() const { return screenSize.y / (2 * halfHeight); }
    // z of the result is the depth: distance from the camera along its view.
    Vec3 worldToScreen(Vec3 world) const;
    // screen.z is the depth from the camera at which the world point is taken.
    Vec3 screenToWorld(Vec3 screen) const;
    Ray screenRay(Vec2 screen) const;
};

}  // namespace cs
