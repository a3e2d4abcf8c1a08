#include "engine/render/ShadedArea.h"

#include <algorithm>
#include <cmath>

namespace cs {

namespace {

// Up to 3 + 4 corners once a triangle is cut by the four edges of the rectangle.
struct Polygon {
    Vec2 p[8];
    int n = 0;
};

// Keeps the side of the line where inside(v) >= 0; `at` gives the crossing of an edge.
template <class Inside>
Polygon clip(const Polygon& in, Inside inside) {
    Polygon out;
    for (int i = 0; i < in.n; ++i) {
        Vec2 a = in.p[i], b = in.p[(i + 1) % in.n];
        float da = inside(a), db = inside(b);
        if (da >= 0) out.p[out.n++] = a;
        if ((da >= 0) != (db >= 0)) out.p[out.n++] = a + (b - a) * (da / (da - db));
    }
    return out;
}

float area(const Polygon& poly) {
    float twice = 0;
    for (int i = 0; i < poly.n; ++i) {
        Vec2 a = poly.p[i], b = poly.p[(i + 1) % poly.n];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

}  // namespace

float shadedTriangleArea(Vec2 a, Vec2 b, Vec2 c, float width, float height) {
    float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
    float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
    if (x1 <= 0 || y1 <= 0 || x0 >= width || y0 >= height) return 0;
    Polygon poly;
    poly.p[0] = a, poly.p[1] = b, poly.p[2] = c;
    poly.n = 3;
    if (x0 >= 0 && y0 >= 0 && x1 <= width && y1 <= height) return area(poly);  // the usual case: all inside
    poly = clip(poly, [](Vec2 v) { return v.x; });
    poly = clip(poly, [width](Vec2 v) { return width - v.x; });
    poly = clip(poly, [](Vec2 v) { return v.y; });
    poly = clip(poly, [height](Vec2 v) { return height - v.y; });
    return area(poly);
}

}  // namespace cs
