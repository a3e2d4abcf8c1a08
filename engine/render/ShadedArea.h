#pragma once
#include "engine/core/Math.h"

namespace cs {

// The pixel area of a triangle inside the viewport rectangle (0, 0)-(width, height): what the
// GPU shades for it. Points in viewport pixels, either winding.
float shadedTriangleArea(Vec2 a, Vec2 b, Vec2 c, float width, float height);

}  // namespace cs
