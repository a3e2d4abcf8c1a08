#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace cs::paint {

struct CanvasPoint {
    int x = 0, y = 0;
    constexpr bool operator==(const CanvasPoint&) const = default;
};

// The canvas pixel under a texture coordinate (u, v from the lower-left corner; row 0 of the
// canvas is the top), kept inside the canvas.
CanvasPoint canvasPointOf(Vec2 textureCoord, int width, int height);

// The disc centres that join `from` to `to` (from excluded, to included), no further apart than
// half the brush radius, so that a fast drag leaves no gaps between frames.
std::vector<CanvasPoint> joinPoints(CanvasPoint from, CanvasPoint to, int radius);

}  // namespace cs::paint
