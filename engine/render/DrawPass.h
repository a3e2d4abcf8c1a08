#pragma once
#include "engine/core/Math.h"

namespace cs {

class Engine;
class Renderer;

// What shows where nothing is drawn.
inline constexpr Color kSceneBackground = Color::rgb(0xFFF6EC);

// Draws the loaded scenes (the active one, then the objects that survive loads) as one frame.
// Canvas trees, world sprites and world particle systems are ordered by their object's
// drawOrder (ties keep scene order); inside a canvas, elements draw in hierarchy order.
// Inactive objects and disabled components are skipped.
void drawScene(Engine& engine, Renderer& renderer);

}  // namespace cs
