#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphics.h"

namespace cs {

// Triangles (three points each) covering the filled part of the unit square (0..1, y up), as an
// Image with fillAmount draws it. The same points serve as positions in the element's rectangle
// and as picture coordinates, so the picture is cut, not squeezed.
std::vector<Vec2> fillTriangles(FillMethod method, int origin, bool clockwise, float amount);

// The two triangles of the whole unit square.
std::vector<Vec2> fullSquareTriangles();

}  // namespace cs
