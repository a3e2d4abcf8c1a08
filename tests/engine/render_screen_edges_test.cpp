// A background on a screen taller or wider than the viewport: what is drawn around the viewport
// for it, where, and with which of its pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/ScreenEdges.h"

using namespace cs;

namespace {

constexpr float W = 720, H = 1280;
// The handle is just a non-null number. What counts for the results is the size, from which the
// half-pixel inset of the texture coordinates follows.
const RenderTexture kPicture{reinterpret_cast<void*>(1), 100, 200};  // 100 x 200 pixels

// A picture placed in viewport pixels: local units are pixels, mirrored where asked.
ScreenMapping placed(Rect screen, bool mirrored = false) {
    // The mapping takes a local point to origin + x * ex + y * ey. Mirrored, the origin moves to
    // the right edge and ex points left: for the whole viewport, origin (720, 0) and ex (-720, 0).
    ScreenMapping m;
    m.origin = mirrored ? Vec2{screen.x + screen.w, screen.y} : Vec2{screen.x, screen.y};
    m.ex = {mirrored ? -screen.w : screen.w, 0};
    m.ey = {0, screen.h};
    return m;
}

struct Drawn {
    float area = 0;
    // The bounds start inside out, so the first vertex sets all four; with no vertices they stay
    // that way.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    bool insideViewport = false;  // a triangle's centre inside the viewport
};

// Sums up a triangle list, three vertices to a triangle. Overlapping triangles count twice in the
// area, so the right area together with the right bounds speaks against both gaps and double
// drawing.
Drawn measure(const std::vector<Vertex>& v) {
    Drawn d;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        // Half the cross product of two sides is the triangle's area; fabs makes the winding order
        // irrelevant.
        d.area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        Vec2 m{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
        // The comparison is strict, so a centre lying just on the viewport's border does not count
        // as inside.
        if (m.x > 0 && m.x < W && m.y > 0 && m.y < H) d.insideViewport = true;
    }
    for (const Vertex& x : v) {
        d.x0 = std::min(d.x0, x.position.x), d.x1 = std::max(d.x1, x.position.x);
        d.y0 = std::min(d.y0, x.position.y), d.y1 = std::max(d.y1, x.position.y);
    }
    return d;
}

// The texture coordinate drawn at a screen point of the triangles (barycentric in the first
// triangle that holds it).
Vec2 uvAt(const std::vector<Vertex>& v, Vec2 p) {
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        float den = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
        // `den` is twice the signed area; a flat triangle would lead to a division by nearly zero
        // and covers no point anyway.
        if (std::fabs(den) < 1e-6f) continue;
        float l1 = ((b.y - c.y) * (p.x - c.x) + (c.x - b.x) * (p.y - c.y)) / den;
        float l2 = ((c.y - a.y) * (p.x - c.x) + (a.x - c.x) * (p.y - c.y)) / den;
        float l3 = 1 - l1 - l2;
        // A negative weight means the point is outside. The small tolerance keeps rounding from
        // losing a point that lies on the edge shared by two triangles.
        if (l1 < -1e-4f || l2 < -1e-4f || l3 < -1e-4f) continue;
        return v[i].uv * l1 + v[i + 1].uv * l2 + v[i + 2].uv * l3;
    }
    ADD_FAILURE() << "nothing drawn at " << p.x << ", " << p.y;
    return {};
}

}  // namespace

TEST(ScreenEdges, EachSideThatMeetsTheViewportsEdgeGoesOnToTheScreensEdge) {
    // The four numbers are the extra pixels to the left, right, bottom and top of the viewport, as
    // the expected bounds show: `both` reaches from -60 to W + 40 and from -75 to H + 91.
    const Camera::Around tall{0, 0, 75, 91}, wide{60, 40, 0, 0}, both{60, 40, 75, 91};
    struct Case {
        std::string what;
        Rect picture;  // viewport pixels
        Camera::Around around;
        float area, x0, x1, y0, y1;  // what is drawn around the viewport
    };
    // Only sides that reach the viewport's edge go on, and a corner is counted once. The wall
    // piece touches the left and the top: 240 * 91 = 21840 above it and 60 * 851 = 51060 to its
    // left, corner included, make 72900. Its right side stays at 240. The backdrop already reaches
    // past the viewport, but what is drawn still ends at the screen's edge.
    const Case cases[] = {
        {"a whole-screen background, tall screen", {0, 0, W, H}, tall, W * (75 + 91), 0, W, -75, H + 91},
        {"a whole-screen background, wide screen", {0, 0, W, H}, wide, H * (60 + 40), -60, W + 40, 0, H},
        {"a whole-screen background, both", {0, 0, W, H}, both, (W + 100) * (H + 166) - W * H, -60, W + 40, -75, H + 91},
        {"a wall piece at the top left", {0, H - 760, 240, 760}, both, 240 * 91 + 60 * (760 + 91), -60, 240, H - 760, H + 91},
        {"a floor piece at the bottom middle", {240, 0, 240, 520}, both, 240 * 75, 240, 480, -75, 0},
        {"larger than the screen (an ad's backdrop)", {-720, -1280, 2160, 3840}, tall, W * (75 + 91), 0, W, -75, H + 91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drawn d = measure(screenEdgeTriangles(placed(c.picture), {0, 0, 1, 1}, {W, H}, c.around, kPicture, {255, 255, 255, 255}));
        EXPECT_NEAR(d.area, c.area, 1.f);
        EXPECT_NEAR(d.x0, c.x0, 1e-3f);
        EXPECT_NEAR(d.x1, c.x1, 1e-3f);
        EXPECT_NEAR(d.y0, c.y0, 1e-3f);
        EXPECT_NEAR(d.y1, c.y1, 1e-3f);
        EXPECT_FALSE(d.insideViewport);
    }
}

TEST(ScreenEdges, NothingAroundWhereThePictureKeepsInsideOrCannotBeCarriedOn) {
    const Camera::Around tall{0, 0, 75, 91};
    ScreenMapping turned = placed({0, 0, W, H});
    // With a slanted x axis the picture's sides no longer run along the viewport's, so there is no
    // edge to carry on straight.
    turned.ex = {W * 0.7f, W * 0.7f};
    struct Case {
        std::string what;
        ScreenMapping map;
        Camera::Around around;
    };
    // The last picture covers y 1..1279 and so misses both edges by one pixel. Its left and right
    // sides do meet the viewport, but `tall` has no room there, so nothing is drawn either.
    const Case cases[] = {
        {"a desk in the middle", placed({100, 300, 500, 300}), tall},
        {"a screen of the viewport's shape", placed({0, 0, W, H}), {}},
        {"a turned picture", turned, tall},
        {"a picture a pixel short of the top and bottom", placed({0, 1, W, H - 2}), tall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(screenEdgeTriangles(c.map, {0, 0, 1, 1}, {W, H}, c.around, kPicture, {255, 255, 255, 255}).empty());
    }
}

TEST(ScreenEdges, BeyondThePictureItsOutermostPixelsAreDrawnOn) {
    const Camera::Around both{60, 40, 75, 91};
    // That is 0.005 and 0.0025. Sampling at pixel centres keeps a filtered lookup from mixing in
    // anything beyond the outermost pixel.
    const float du = 0.5f / 100, dv = 0.5f / 200;  // the centres of the outermost pixels
    auto v = screenEdgeTriangles(placed({0, 0, W, H}), {0, 0, 1, 1}, {W, H}, both, kPicture, {255, 255, 255, 255});
    struct Case {
        std::string what;
        Vec2 at, uv;
    };
    // v runs downwards while the screen's y runs up: the top row is at v = dv, and a point at
    // three quarters of the height has v = 0.25. Beyond an edge only the coordinate across it is
    // held fast; the one along it goes on as inside the picture. In a corner both are held.
    const Case cases[] = {
        {"above the middle: the top row", {W / 2, H + 50}, {0.5f, dv}},
        {"below a quarter: the bottom row", {W / 4, -40}, {0.25f, 1 - dv}},
        {"left of the middle: the left column", {-30, H / 2}, {du, 0.5f}},
        {"right, three quarters up: the right column", {W + 20, H * 0.75f}, {1 - du, 0.25f}},
        {"the top-left corner: the corner pixel", {-30, H + 50}, {du, dv}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vec2 uv = uvAt(v, c.at);
        EXPECT_NEAR(uv.x, c.uv.x, 1e-4f);
        EXPECT_NEAR(uv.y, c.uv.y, 1e-4f);
    }
    // A mirrored picture carries on its own left edge on the right.
    auto m = screenEdgeTriangles(placed({0, 0, W, H}, true), {0, 0, 1, 1}, {W, H}, both, kPicture, {255, 255, 255, 255});
    EXPECT_NEAR(uvAt(m, {W + 20, H / 2}).x, du, 1e-4f);
    // Mirroring reverses u along the top as well: a quarter from the left on screen is 1 - 0.25 =
    // 0.75 in the picture.
    EXPECT_NEAR(uvAt(m, {W / 4, H + 50}).x, 0.75f, 1e-4f);
}
