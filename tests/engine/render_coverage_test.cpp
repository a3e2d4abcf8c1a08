// What the draw pass knows of a picture before drawing it: which cells are see-through or
// solid, a triangle's shaded area inside the viewport, and the pixels something solid covers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Coverage.h"
#include "engine/render/OpaqueMask.h"
#include "engine/render/ShadedArea.h"

using namespace cs;

namespace {

// A 96 x 64 picture (3 x 2 cells of 32) that is see-through but for `solid` texels.
struct Picture {
    int w = 96, h = 64;
    std::vector<Color32> px = std::vector<Color32>(static_cast<size_t>(96 * 64));
    void fill(int x0, int y0, int x1, int y1, uint8_t alpha) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) px[static_cast<size_t>(y * w + x)] = {10, 20, 30, alpha};
    }
    Coverage measure() const { return Coverage(px.data(), w, h, w); }
};

TEST(PictureCoverage, CellsAreJudgedWithTheTexelAroundThem) {
    Picture p;
    p.fill(0, 0, 33, 32, 255);  // the first cell solid, and the first column of the second
    Coverage c = p.measure();
    ASSERT_EQ(c.columns(), 3);
    ASSERT_EQ(c.rows(), 2);
    // The first cell's right neighbour texel is solid, but the texel below it is not.
    EXPECT_EQ(c.at(0, 0), Coverage::Partial);
    EXPECT_EQ(c.at(1, 0), Coverage::Partial);  // one solid column inside
    EXPECT_EQ(c.at(2, 0), Coverage::Empty);
    EXPECT_EQ(c.at(0, 1), Coverage::Partial);  // a filtered lookup at its top reaches row 31
    EXPECT_EQ(c.at(1, 1), Coverage::Partial);  // and so does the corner's
    EXPECT_EQ(c.at(2, 1), Coverage::Empty);
    EXPECT_FALSE(c.allEmpty());

    Picture solid;
    solid.fill(0, 0, 96, 64, 255);
    EXPECT_TRUE(solid.measure().allOpaque());
    EXPECT_TRUE(Picture{}.measure().allEmpty());
}

TEST(PictureCoverage, AChangedRectangleIsMeasuredAgainWithItsNeighbours) {
    Picture p;
    p.fill(0, 0, 96, 64, 255);
    Coverage c = p.measure();
    p.fill(64, 0, 65, 1, 0);  // one texel at the left edge of the third cell
    c.update(p.px.data(), p.w, 64, 0, 1, 1);
    EXPECT_EQ(c.at(2, 0), Coverage::Partial);
    EXPECT_EQ(c.at(1, 0), Coverage::Partial) << "the cell beside it reaches that texel";
    EXPECT_EQ(c.at(0, 0), Coverage::Opaque);
    EXPECT_EQ(c.at(2, 1), Coverage::Opaque);
    p.fill(64, 0, 65, 1, 255);
    c.update(p.px.data(), p.w, 64, 0, 1, 1);
    EXPECT_TRUE(c.allOpaque());
}

TEST(PictureCoverage, LargePicturesGetLargerCells) {
    std::vector<Color32> px(static_cast<size_t>(2000 * 40));
    Coverage c(px.data(), 2000, 40, 2000);
    EXPECT_LE(c.columns(), Coverage::kMaxCells);
    EXPECT_EQ(c.rows(), 1);
}

struct AreaCase {
    const char* what;
    Vec2 a, b, c;
    float area;
};

class ShadedArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(ShadedArea, IsTheTrianglesAreaInsideTheViewport) {
    const AreaCase& k = GetParam();
    EXPECT_NEAR(shadedTriangleArea(k.a, k.b, k.c, 100, 50), k.area, 1e-3f) << k.what;
    EXPECT_NEAR(shadedTriangleArea(k.c, k.b, k.a, 100, 50), k.area, 1e-3f) << k.what << ", turned the other way";
}

INSTANTIATE_TEST_SUITE_P(Cases, ShadedArea,
                         ::testing::Values(AreaCase{"inside", {10, 10}, {30, 10}, {10, 30}, 200},
                                           AreaCase{"mostly off the left", {-10, 0}, {10, 0}, {-10, 20}, 50},
                                           AreaCase{"off screen", {-30, 0}, {-10, 0}, {-30, 20}, 0},
                                           AreaCase{"beyond every edge", {-1000, -1000}, {3000, -1000}, {-1000, 3000}, 5000},
                                           AreaCase{"flat", {0, 0}, {50, 0}, {100, 0}, 0}));

TEST(OpaqueMask, HidesOnlyWhatIsWhollyUnderSolidPixels) {
    OpaqueMask m;
    m.reset(100, 80);
    EXPECT_FALSE(m.hides(10, 10, 20, 20));
    EXPECT_TRUE(m.hides(-20, 10, -5, 20)) << "off the viewport is hidden";
    EXPECT_TRUE(m.hides(10, 10, 10.3f, 20)) << "no pixel centre inside";

    m.cover(10, 10, 50, 50);  // pixels 10..49
    m.cover(50, 10, 90, 50);  // pixels 50..89: together one span
    EXPECT_TRUE(m.hides(10, 10, 90, 50));
    EXPECT_TRUE(m.hides(20.2f, 20, 70.7f, 30));
    EXPECT_FALSE(m.hides(9.4f, 20, 30, 30)) << "pixel 9's centre may be inside";
    EXPECT_FALSE(m.hides(20, 20, 30, 50.6f)) << "row 50's centre may be inside";
    EXPECT_FALSE(m.hides(60, -10, 80, 30));
    m.cover(0, 0, 100, 10.5f);
    EXPECT_TRUE(m.hides(60, -10, 80, 30)) << "the part below the viewport counts as hidden";
    m.cover(-5, 0, 10.4f, 80);  // leaves column 10's centre at 10.5 out of this one
    EXPECT_TRUE(m.hides(0, 0, 10, 50));
}

TEST(OpaqueMask, OneUnmarkedRowInATallRectangleIsFound) {
    OpaqueMask m;
    m.reset(130, 100);
    m.cover(0, 0, 130, 50);    // rows 0..49
    m.cover(0, 51, 130, 100);  // rows 51..99: row 50 is left, inside the band of rows 48..55
    EXPECT_TRUE(m.hides(0, 0, 130, 50));
    EXPECT_TRUE(m.hides(70, 51, 129, 100));
    EXPECT_FALSE(m.hides(0, 0, 130, 100));
    EXPECT_FALSE(m.hides(100, 20, 101, 90));
    m.cover(60, 49, 70, 52);
    EXPECT_TRUE(m.hides(60, 0, 70, 100)) << "the row is marked there now";
    EXPECT_FALSE(m.hides(59, 0, 70, 100));
}

}  // namespace
