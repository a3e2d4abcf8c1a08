// Picture files are rasterised at the size they are shown, kept, and reused while a size is only
// passing by.
#include "DrawFixture.h"

#include "engine/render/RasterSize.h"

using namespace cs;
using namespace cs::testing;

namespace {

// Requests sprite textures from the renderer at chosen sizes and reads back the texture's size,
// its handle and the count of rasters made, to tell a new raster from a kept one. get() gives each
// request a frame of its own, so a loop of calls stands for a run of frames. The tests that expect
// reuse take rasters() before and after and compare the two readings. RasterSize at the end needs
// no renderer and checks the rounding of sizes alone.
class PictureCache : public DrawFixture {
protected:
    RenderTexture get(const char* path, int w, int h, SpriteFit fit) {
        renderer().beginFrame(kSceneBackground);
        RenderTexture t = renderer().spriteTexture(path, w, h, fit);
        renderer().endFrame();
        return t;
    }
    int rasters() { return renderer().stats().pictureRasters; }
};

struct SizeCase {
    const char* path;
    int boxW, boxH;
    SpriteFit fit;
    int wantW, wantH;
};

class PictureSize : public PictureCache, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PictureSize, SvgIsRasterisedForTheBoxKeepingItsShape) {
    SizeCase k = GetParam();
    RenderTexture t = get(k.path, k.boxW, k.boxH, k.fit);
    ASSERT_TRUE(t);
    // halves.svg is 2:1, so a 64 x 64 box gives 64 x 32 when contained and 128 x 64 when covered;
    // one pixel of rounding is allowed.
    EXPECT_NEAR(t.width, k.wantW, 1);
    EXPECT_NEAR(t.height, k.wantH, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureSize,
                         ::testing::Values(SizeCase{"halves.svg", 64, 64, SpriteFit::Contain, 64, 32},
                                           SizeCase{"halves.svg", 64, 64, SpriteFit::Cover, 128, 64},
                                           SizeCase{"halves.svg", 300, 150, SpriteFit::Cover, 300, 150},
                                           SizeCase{"quadrants.svg", 64, 32, SpriteFit::Contain, 32, 32},
                                           SizeCase{"quadrants.svg", 64, 32, SpriteFit::Cover, 64, 64},
                                           SizeCase{"quadrants.svg", 700, 700, SpriteFit::Contain, 700, 700}));

TEST_F(PictureCache, SameSizeIsRasterisedOnce) {
    RenderTexture a = get("quadrants.svg", 80, 80, SpriteFit::Cover);
    int made = rasters();
    RenderTexture b = get("quadrants.svg", 80, 80, SpriteFit::Cover);
    // Equal handles show that the kept texture itself came back, which equal sizes alone would
    // not.
    EXPECT_EQ(a.handle, b.handle);
    EXPECT_EQ(rasters(), made);
    RenderTexture c = get("quadrants.svg", 400, 400, SpriteFit::Cover);  // far from any made size
    EXPECT_NE(c.handle, a.handle);
    EXPECT_EQ(rasters(), made + 1);
}

TEST_F(PictureCache, SizesPassingByUseAStandInAndASettledSizeGetsItsOwnRaster) {
    get("quadrants.svg", 200, 200, SpriteFit::Cover);
    int before = rasters();
    // A scale tween: every frame a new size, each asked for once.
    for (int px = 120; px < 200; px += 3) {
        RenderTexture t = get("quadrants.svg", px, px, SpriteFit::Cover);
        ASSERT_TRUE(t);
    }
    // The tween also passes 150 (120 + 10 x 3), and that single request must not earn it a raster.
    EXPECT_EQ(rasters(), before);
    // It settles at 150: after a couple of frames 150 is made exactly.
    RenderTexture t;
    for (int i = 0; i < cs::sdl::PictureCache::kRequestsBeforeExactRaster; ++i) t = get("quadrants.svg", 150, 150, SpriteFit::Cover);
    EXPECT_EQ(t.width, 150);
    EXPECT_EQ(rasters(), before + 1);
}

TEST_F(PictureCache, DrawPassAsksForTheOnScreenPixelSize) {
    load([](Scene& s) {
        Image& img = box(canvas(s), "Pic", {0, 0}, {200, 100}, {1, 1, 1, 1});
        img.sprite = "halves.svg";
        img.object().setLocalScale({1.5f, 1.5f, 1});
    });
    drawFrame();
    int made = rasters();
    EXPECT_GE(made, 1);
    // 200 x 100 canvas units at 1.5x, half a pixel per unit: 150 x 75 pixels.
    RenderTexture t = get("halves.svg", pictureBucket(150), pictureBucket(75), SpriteFit::Cover);
    // An unchanged count means the draw pass had already left a raster that answers this request.
    EXPECT_EQ(rasters(), made);
    EXPECT_GE(t.width, 150);
    // In whole numbers 150 x 9 / 8 is 168, so widths up to 169 pass.
    EXPECT_LT(t.width, 150 * 9 / 8 + 2);
}

TEST(RasterSize, BucketsRoundUpByAtMostAnEighth) {
    int previous = 0;
    for (float px = 0.2f; px < 3000; px *= 1.03f) {
        int b = pictureBucket(px);
        EXPECT_GE(static_cast<float>(b), px - 1e-3f);
        // The size is rounded up to a whole pixel before the eighth is added: 0.2 counts as 1,
        // which leaves 1 as the only bucket allowed. The 1e-3 absorbs float error.
        EXPECT_LE(static_cast<float>(b), std::max(1.f, std::ceil(px)) * 1.125f + 1e-3f);
        // A growing picture must never be given a smaller bucket than before.
        EXPECT_GE(b, previous);
        previous = b;
        int t = textBucket(px);
        EXPECT_GE(static_cast<float>(t), px - 1e-3f);
        // Text is held to a sixteenth: at 100 pixels it may reach 106, where a picture may reach
        // 112.
        EXPECT_LE(static_cast<float>(t), std::max(1.f, std::ceil(px)) * 1.0625f + 1e-3f);
    }
    // Neighbouring sizes share a bucket.
    EXPECT_EQ(pictureBucket(700), pictureBucket(704));
}

}  // namespace
