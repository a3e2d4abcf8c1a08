// Pictures made at run time (the paint canvas) are sent to the GPU once, then only the changed
// rectangle each frame.
#include "DrawFixture.h"
#include "engine/sdl/PaddedTexture.h"

using namespace cs;
using namespace cs::testing;

namespace {

class RuntimeTexture : public DrawFixture {
protected:
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(4, 4, Color32{0, 255, 0, 255});
    TextureImage* raw = nullptr;

    void SetUp() override {
        DrawFixture::SetUp();
        if (HasFatalFailure()) return;
        load([this](Scene& s) {
            Object& o = canvas(s).addChild("Paint");
            o.rect().sizeOffset = {200, 200};
            raw = &o.add<TextureImage>();
            raw->texture = texture;
        });
    }
    int64_t uploaded() { return renderer().stats().uploadedPixels; }
};

TEST_F(RuntimeTexture, ChangedPixelsShowUpAndOnlyTheyAreSent) {
    drawFrame();
    EXPECT_TRUE(looksLike(atCanvas({-75, 75}), kGreen));
    int64_t first = uploaded();
    EXPECT_EQ(first, 16);

    texture->set(0, 0, {255, 0, 0, 255});  // row 0 is the top
    drawFrame();
    EXPECT_EQ(uploaded() - first, 1);
    EXPECT_TRUE(looksLike(atCanvas({-75, 75}), kRed));
    EXPECT_TRUE(looksLike(atCanvas({75, -75}), kGreen));

    drawFrame();  // nothing changed
    EXPECT_EQ(uploaded() - first, 1);

    texture->set(3, 3, {0, 0, 255, 255});
    texture->set(2, 3, {0, 0, 255, 255});
    drawFrame();
    EXPECT_EQ(uploaded() - first, 3);
    EXPECT_TRUE(looksLike(atCanvas({75, -75}), kBlue));
}

// A side that is a power of two gets a texel more on the GPU (see PaddedTexture): the picture
// still fills its box to the last pixel, as clamping at its edge would, after changes too.
TEST_F(RuntimeTexture, APowerOfTwoPictureStillEndsInItsOwnColour) {
    const Vec2 rightEdge{99.5f, 0}, bottomEdge{0, -99.5f}, corner{99.5f, -99.5f};
    drawFrame();
    for (Vec2 at : {rightEdge, bottomEdge, corner}) EXPECT_TRUE(looksLike(atCanvas(at), kGreen, 3)) << at.x << "," << at.y;
    for (int y = 0; y < 4; ++y) texture->set(3, y, {0, 0, 255, 255});  // the last column
    for (int x = 0; x < 4; ++x) texture->set(x, 3, {0, 0, 255, 255});  // and the last row
    drawFrame();
    for (Vec2 at : {rightEdge, bottomEdge, corner}) EXPECT_TRUE(looksLike(atCanvas(at), kBlue, 3)) << at.x << "," << at.y;
}

TEST(PaddedTexture, NoSideIsAPowerOfTwoAndEachGrowsByTwoTexelsAtMost) {
    for (int side : {1, 2, 3, 4, 63, 64, 100, 1024, 4096}) {
        const int padded = sdl::paddedSide(side);
        EXPECT_NE(padded & (padded - 1), 0) << side;
        EXPECT_GE(padded, side);
        EXPECT_LE(padded, side + 2);
        EXPECT_FLOAT_EQ(sdl::textureScale(side) * static_cast<float>(padded), static_cast<float>(side));
    }
}

TEST_F(RuntimeTexture, ChangesTakenElsewhereStillArrive) {
    drawFrame();
    texture->set(1, 1, {255, 0, 0, 255});
    texture->takeDirty();  // someone else consumed the change
    drawFrame();
    EXPECT_TRUE(looksLike(atCanvas({-25, 25}), kRed));
}

TEST_F(RuntimeTexture, ReplacedTextureIsDrawnNotTheOldOne) {
    drawFrame();
    texture.reset();
    raw->texture = std::make_shared<Texture>(4, 4, Color32{0, 0, 255, 255});  // may reuse the address
    drawFrame();
    EXPECT_TRUE(looksLike(atCanvas({0, 0}), kBlue));
}

TEST_F(RuntimeTexture, ImageTakesARuntimeTextureAsItsSprite) {
    Object& o = engine().scenes().active().roots().front()->addChild("AsImage");
    o.rect().sizeOffset = {100, 100};
    o.setLocalPosition({0, 300, 0});
    o.add<Image>().sprite = Sprite(std::make_shared<Texture>(2, 2, Color32{255, 0, 0, 255}));
    drawFrame();
    EXPECT_TRUE(looksLike(atCanvas({0, 300}), kRed));
}

}  // namespace
