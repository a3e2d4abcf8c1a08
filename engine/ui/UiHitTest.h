#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace cs {

class Engine;
class Object;

// Finds the user-interface element under a viewport point: the topmost (last drawn) active
// object with an enabled Graphic that takes ray casts and whose rectangle contains the point.
// Draw order: canvases by Object::drawOrder (ties keep scene order: the active scene, then
// the objects that survive loads), then each canvas tree depth first, a parent below its
// children and later siblings above earlier ones. A subtree under an enabled FadeGroup with
// blocksPointer false is skipped.
Object* raycastUI(Engine& engine, Vec2 screen);

// The canvases in draw order (bottom first).
std::vector<Object*> canvasesInDrawOrder(Engine& engine);

}  // namespace cs
