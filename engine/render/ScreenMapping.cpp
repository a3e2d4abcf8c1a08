/*
 * Maps three local points through object and camera, then subtracts the mapped origin to leave the
 * two axis vectors.
 */
#include "engine/render/ScreenMapping.h"

#include "engine/core/Object.h"
#include "engine/input/Camera.h"

namespace cs {

ScreenMapping ScreenMapping::of(const Object& object, const Camera& camera) {
    auto screen = [&](float x, float y) { return camera.worldToScreen(object.localToWorld({x, y, 0})).xy(); };
    Vec2 o = screen(0, 0);
    return {o, screen(1, 0) - o, screen(0, 1) - o};
}

}  // namespace cs
