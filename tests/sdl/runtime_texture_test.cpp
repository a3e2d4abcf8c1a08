// Pictures made at run time (the paint canvas) are sent to the GPU once, then only the changed
// rectangle each frame.
#include "DrawFixture.h"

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
