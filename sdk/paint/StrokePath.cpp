/*
 * Maps texture coordinates to canvas pixels and breaks a drag into disc centres. The joined path
 * has at least one point and ends exactly at its target.
 */
#include "sdk/paint/StrokePath.h"

#include <algorithm>
#include <cmath>

namespace cs::paint {

CanvasPoint canvasPointOf(Vec2 uv, int width, int height) {
    const int x = static_cast<int>(std::floor(uv.x * static_cast<float>(width)));
    // Flips v, as row 0 is the top: at height 640, v = 1 gives row 0, and v = 0 gives 640, which
    // the clamp below turns into 639.
    const int y = static_cast<int>(std::floor((1.f - uv.y) * static_cast<float>(height)));
    return {std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)};
}

std::vector<CanvasPoint> joinPoints(CanvasPoint from, CanvasPoint to, int radius) {
    const float dx = static_cast<float>(to.x - from.x), dy = static_cast<float>(to.y - from.y);
    const float length = std::sqrt(dx * dx + dy * dy);
    // Half the radius, but never wider than half a pixel for hair-thin brushes.
    const float spacing = std::max(0.5f, static_cast<float>(radius) / 2.f);
    // From (0,0) to (12,0) with radius 10 the spacing is 5, so ceil(2.4) = 3 steps, at x = 4, 8
    // and 12.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / spacing)));
    std::vector<CanvasPoint> points;
    points.reserve(static_cast<size_t>(steps));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        CanvasPoint p{from.x + static_cast<int>(std::lround(dx * t)), from.y + static_cast<int>(std::lround(dy * t))};
        if (i == steps) p = to;
        if (points.empty() ? p == from : p == points.back()) continue;
        points.push_back(p);
    }
    if (points.empty()) points.push_back(to);  // no movement: the same disc again
    return points;
}

}  // namespace cs::paint
