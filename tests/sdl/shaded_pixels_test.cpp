// The renderer counts what a frame shades: the area of its triangles inside the viewport,
// overlaps counted as often as they are drawn, whatever was left out not at all.
#include "DrawFixture.h"
#include "Elements.h"

using namespace cs;
using namespace cs::testing;

namespace {

struct ShadedCase {
    const char* what;
    std::function<void(Object& canvas)> build;
    double pixels;  // viewport pixels (360 x 640; a canvas unit is half a pixel)
};

const ShadedCase kShaded[] = {
    {"nothing", [](Object&) {}, 0},
    {"the whole screen",
     [](Object& c) { plainBox(c, "Wall", {0, 0}, {720, 1280}, kRed); },
     360.0 * 640},
    {"two overlapping boxes, both counted",
     [](Object& c) {
         plainBox(c, "A", {0, 0}, {200, 200}, {1, 0, 0, 0.5f});
         plainBox(c, "B", {100, 0}, {200, 200}, {0, 1, 0, 0.5f});
     },
     2 * 100.0 * 100},
    {"half off the right edge",
     [](Object& c) { plainBox(c, "Edge", {360, 0}, {200, 200}, kBlue); },
     50.0 * 100},
    {"turned a quarter of a right angle",
     [](Object& c) { plainBox(c, "Turned", {0, 0}, {200, 200}, kBlue).object().setLocalRotation(22.5f); },
     100.0 * 100},
    {"a box under a later solid wall is not shaded",
     [](Object& c) {
         plainBox(c, "Hidden", {0, 0}, {200, 200}, kBlue);
         plainBox(c, "Wall", {0, 0}, {720, 1280}, kRed);
     },
     360.0 * 640},
    {"a transparent box is not drawn", [](Object& c) { plainBox(c, "Clear", {0, 0}, {200, 200}, {1, 1, 1, 0}); }, 0},
};

class ShadedPixels : public DrawFixture, public ::testing::WithParamInterface<ShadedCase> {};

TEST_P(ShadedPixels, AreTheDrawnAreaInsideTheViewport) {
    const ShadedCase& k = GetParam();
    load([&](Scene& s) { k.build(canvas(s)); });
    drawFrame();
    EXPECT_NEAR(static_cast<double>(renderer().stats().shadedPixels), k.pixels, 2) << k.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ShadedPixels, ::testing::ValuesIn(kShaded));

}  // namespace
