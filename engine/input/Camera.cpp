/*
 * Converts between world units and viewport pixels with one scale for both axes and the camera's
 * position at the screen centre.
 */
#include "engine/input/Camera.h"

namespace cs {

Vec3 Camera::worldToScreen(Vec3 world) const {
    // With the default camera ppu is 1280 / 10 = 128, so world {1, 0, 0} lands at {488, 640} with
    // depth 10.
    float ppu = pixelsPerUnit();
    return {(world.x - position.x) * ppu + screenSize.x / 2, (world.y - position.y) * ppu + screenSize.y / 2,
            world.z - position.z};
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
    float ppu = pixelsPerUnit();
    return {(screen.x - screenSize.x / 2) / ppu + position.x, (screen.y - screenSize.y / 2) / ppu + position.y,
            position.z + screen.z};
}

Ray Camera::screenRay(Vec2 screen) const {
    Vec3 o = screenToWorld({screen.x, screen.y, 0});
    return {o, {0, 0, 1}};
}

}  // namespace cs
