/*
 * Builds the filled part of a unit square, y up, as a flat list of corners, three per triangle.
 * Straight fills are one box cut at the amount; radial fills are a fan around the centre whose rim
 * follows the square's edges.
 */
#include "engine/render/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace cs {

namespace {

std::vector<Vec2> box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
}

// Where a ray from the square's centre at `deg` leaves the square.
Vec2 boundaryPoint(float deg) {
    // Scaling by the larger component lands on an edge: 0 degrees gives (1, 0.5), 45 degrees gives
    // (1, 1).
    float dx = std::cos(deg2rad(deg)), dy = std::sin(deg2rad(deg));
    float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

// fmod keeps the sign of its input, so -45 needs the extra turn to become 315.
float wrap360(float deg) {
    float d = std::fmod(deg, 360.f);
    return d < 0 ? d + 360.f : d;
}

std::vector<Vec2> radial(int origin, bool clockwise, float amount) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = amount * 360.f;
    float dir = clockwise ? -1.f : 1.f;

    // The outline of the swept part: start ray, the corners passed, end ray.
    std::vector<std::pair<float, Vec2>> rim{{0.f, boundaryPoint(start)}};
    for (float corner : {45.f, 135.f, 225.f, 315.f}) {
        // Degrees from the start ray in the sweep's direction. Clockwise from the top with amount
        // 0.25, only the 45 degree corner falls inside the 90 degree sweep, giving two triangles;
        // without it the rim would cut straight across that corner.
        float offset = wrap360((corner - start) * dir);
        if (offset > 0 && offset < sweep) rim.push_back({offset, boundaryPoint(corner)});
    }
    // Corners were tested in fixed order, so they are sorted by offset; the start ray stays first.
    std::sort(rim.begin() + 1, rim.end(), [](auto& a, auto& b) { return a.first < b.first; });
    rim.push_back({sweep, boundaryPoint(start + dir * sweep)});

    std::vector<Vec2> out;
    Vec2 centre{0.5f, 0.5f};
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        out.push_back(centre);
        out.push_back(rim[i].second);
        out.push_back(rim[i + 1].second);
    }
    return out;
}

}  // namespace

std::vector<Vec2> fullSquareTriangles() { return box(0, 0, 1, 1); }

std::vector<Vec2> fillTriangles(FillMethod method, int origin, bool clockwise, float amount) {
    if (!(amount > 0)) return {};  // also drops NaN
    if (amount >= 1) return fullSquareTriangles();
    switch (method) {
    case FillMethod::Horizontal:
        // Origin 1 fills from the right: amount 0.25 covers x from 0.75 to 1.
        return origin == 1 ? box(1 - amount, 0, 1, 1) : box(0, 0, amount, 1);
    case FillMethod::Vertical:
        return origin == 1 ? box(0, 1 - amount, 1, 1) : box(0, 0, 1, amount);
    case FillMethod::Radial360:
        return radial(origin, clockwise, amount);
    }
    return {};
}

}  // namespace cs
