// Loading an image into the canvas.
#include "tests/sdk/paint/paint_fixture.h"

using namespace cs;
using namespace cs::paint;
using namespace cs::paint::testing;

TEST_F(PaintLayerTest, TheRawImageShowsTheCanvasFromTheStart) {
    auto* raw = layer->get<TextureImage>();
    ASSERT_NE(raw, nullptr);
    // Compares the texture objects and not their pixels: strokes appear on screen because both
    // sides share one texture.
    EXPECT_EQ(raw->texture.texture, paint->canvas());
    EXPECT_EQ(paint->canvas()->width(), kW);
    EXPECT_EQ(paint->canvas()->height(), kH);
}

TEST_F(PaintLayerTest, LoadImageMakesAPixelExactCopyAndLeavesTheImageAlone) {
    Random rnd(3);
    const Texture image = randomPicture(rnd, kW, kH, 0.25f);
    // The layer gets this second copy, so a change made to it would show against the first.
    Texture source = image;
    const auto shown = paint->canvas();
    solidBrush(20);
    paint->StrokeTo({30, 30});  // something to overwrite
    // Clears the mark left by the stroke; the region read after the load then comes from the load
    // alone.
    paint->canvas()->takeDirty();

    paint->LoadImage(source);
    EXPECT_EQ(paint->canvas()->pixels(), image.pixels());
    EXPECT_EQ(source.pixels(), image.pixels());
    EXPECT_EQ(paint->canvas(), shown) << "same size: the shown texture is kept";
    // The whole canvas is marked for the screen.
    const Texture::Dirty d = paint->canvas()->takeDirty();
    EXPECT_EQ(d.w, kW);
    EXPECT_EQ(d.h, kH);

    // Painting afterwards changes the canvas, never the loaded image.
    paint->StrokeTo({100, 100});
    EXPECT_EQ(source.pixels(), image.pixels());
    EXPECT_NE(paint->canvas()->pixels(), image.pixels());
}

TEST_F(PaintLayerTest, AnImageOfAnotherSizeReplacesTheCanvasAndIsShown) {
    Random rnd(4);
    const Texture image = randomPicture(rnd, 64, 48);
    // A texture of another size cannot be filled in place, so the layer takes a new one. The image
    // component must then point to it, or the screen would keep the old picture.
    paint->LoadImage(image);
    ASSERT_EQ(paint->canvas()->width(), 64);
    ASSERT_EQ(paint->canvas()->height(), 48);
    EXPECT_EQ(paint->canvas()->pixels(), image.pixels());
    EXPECT_EQ(layer->get<TextureImage>()->texture.texture, paint->canvas());
}

TEST_F(PaintLayerTest, LoadImageEndsTheStrokeInProgress) {
    solidBrush(3);
    paint->StrokeTo({10, 10});
    // The blank image wipes the first disc, so paint at (100, 10) could only come from a line
    // drawn between the two points.
    paint->LoadImage(Texture(kW, kH));
    paint->StrokeTo({200, 10});
    EXPECT_FALSE(painted({100, 10})) << "the new picture gets no line from the old stroke";
    EXPECT_TRUE(painted({200, 10}));
}
