#pragma once
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace cs {

class Engine;
class Renderer;

// What shows where nothing is drawn.
inline constexpr Color kSceneBackground = Color::rgb(0xFFF6EC);

// Draws the loaded scenes (the active one, then the objects that survive loads) as one frame.
// Canvas trees, world sprites and world particle systems are ordered by their object's
// drawOrder (ties keep scene order); inside a canvas, elements draw in hierarchy order.
// Inactive objects and disabled components are skipped, and so is whatever cannot be seen
// (see DrawList) unless `leaveOutHidden` is false, which draws every part as it comes. Returns
// how much was drawn and left out.
DrawList::Counts drawScene(Engine& engine, Renderer& renderer, bool leaveOutHidden = true);

}  // namespace cs
