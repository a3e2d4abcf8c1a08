#include "engine/render/ScreenEdges.h"

#include <algorithm>
#include <cmath>

namespace cs {

namespace {

constexpr float kTouch = 0.5f;  // a side this close to the viewport's edge meets it

struct Span {
    float a, b;
    bool empty() const { return b - a < 1e-3f; }
};

}  // namespace

std::vector<Vertex> screenEdgeTriangles(const ScreenMapping& map, Rect local, Vec2 viewport, const Camera::Around& around,
                                        const RenderTexture& texture, Color32 color) {
    std::vector<Vertex> out;
    if (!around.any()) return out;
    if (std::fabs(map.ex.y) > 1e-4f || std::fabs(map.ey.x) > 1e-4f) return out;  // turned
    Vec2 p0 = map.apply({local.x, local.y}), p1 = map.apply({local.x + local.w, local.y + local.h});
    // The picture on screen, and which way its texture runs (u left to right, v top-down).
    float x0 = std::min(p0.x, p1.x), x1 = std::max(p0.x, p1.x), y0 = std::min(p0.y, p1.y), y1 = std::max(p0.y, p1.y);
    if (x1 - x0 < 1e-3f || y1 - y0 < 1e-3f) return out;
    bool flipU = (p1.x < p0.x), flipV = (p1.y < p0.y);
    // Its sides taken on to the screen's edges where they meet the viewport's.
    const float W = viewport.x, H = viewport.y;
    float e0 = x0 <= kTouch ? std::min(x0, -around.left) : x0;
    float e1 = x1 >= W - kTouch ? std::max(x1, W + around.right) : x1;
    float f0 = y0 <= kTouch ? std::min(y0, -around.bottom) : y0;
    float f1 = y1 >= H - kTouch ? std::max(y1, H + around.top) : y1;
    e0 = std::max(e0, -around.left), e1 = std::min(e1, W + around.right);
    f0 = std::max(f0, -around.bottom), f1 = std::min(f1, H + around.top);

    // Texture coordinates: the picture's own where a piece lies over it, else those of the
    // centres of its outermost pixels (a piece never straddles one of its sides).
    float du = texture.width > 0 ? 0.5f / static_cast<float>(texture.width) : 0;
    float dv = texture.height > 0 ? 0.5f / static_cast<float>(texture.height) : 0;
    auto coord = [](float p, float lo, float hi, float mid, float d) {
        if (mid < lo) return d;
        if (mid > hi) return 1 - d;
        return (p - lo) / (hi - lo);
    };
    auto quad = [&](Span x, Span y) {
        if (x.empty() || y.empty()) return;
        float mx = (x.a + x.b) / 2, my = (y.a + y.b) / 2;
        auto uv = [&](float px, float py) {
            float u = coord(px, x0, x1, mx, du), v = 1 - coord(py, y0, y1, my, dv);
            return Vec2{flipU ? 1 - u : u, flipV ? 1 - v : v};
        };
        Vertex a{{x.a, y.a}, color, uv(x.a, y.a)}, b{{x.b, y.a}, color, uv(x.b, y.a)};
        Vertex c{{x.b, y.b}, color, uv(x.b, y.b)}, d{{x.a, y.b}, color, uv(x.a, y.b)};
        out.insert(out.end(), {a, b, c, a, c, d});
    };
    // Cut where the picture's own pixels end, so that each piece's coordinates run straight.
    auto across = [&](Span y) {
        quad({e0, std::min(x0, e1)}, y);
        quad({std::max(x0, e0), std::min(x1, e1)}, y);
        quad({std::max(x1, e0), e1}, y);
    };
    auto up = [&](Span x) {
        float a = std::max(f0, 0.f), b = std::min(f1, H);
        quad(x, {a, std::min(y0, b)});
        quad(x, {std::max(y0, a), std::min(y1, b)});
        quad(x, {std::max(y1, a), b});
    };
    across({std::max(f0, H), f1});         // above the viewport
    across({f0, std::min(f1, 0.f)});       // below it
    up({e0, std::min(e1, 0.f)});           // left of it
    up({std::max(e0, W), e1});             // right of it
    return out;
}

}  // namespace cs
