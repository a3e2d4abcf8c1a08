/*
 * Checks textures whose pixels are painted on first need instead of when they are made. A painter
 * that counts its runs is handed to Texture::later, and the texture is then read, written, copied
 * from or overwritten to see whether and when the painter runs. The result is compared with the
 * same picture painted directly. The painter must run once at most for each texture, and a read
 * that sets it off must not look like a change to the renderer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

using namespace cs;

namespace {

// A 3 x 2 picture whose pixels say where they are; counts how often it is painted.
struct Counted {
    int paints = 0;
    // The painter keeps a pointer to this object, so a Counted must outlive any texture from it
    // that is still waiting to paint. Textures made from one Counted share its count.
    std::shared_ptr<Texture> make() {
        return Texture::later(3, 2, "counted", [this](std::vector<Color32>& px, int w, int h) {
            ++paints;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) px[static_cast<size_t>(y * w + x)] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255};
        });
    }
};

Texture painted() {
    Texture t(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) t.set(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255});
    return t;
}

}  // namespace

TEST(TextureLater, EveryWayInToThePixelsPaintsItOnceAndItReadsAsIfPaintedWhenMade) {
    struct Way {
        const char* name;
        // Pixel (2, 1) of a picture 3 wide is index 1 * 3 + 2 = 5 in the row-major pixels.
        std::function<Color32(Texture&)> use;  // gives the pixel at (2, 1) afterwards
    };
    const Way ways[] = {
        {"get", [](Texture& t) { return t.get(2, 1); }},
        {"pixels", [](Texture& t) { return t.pixels()[5]; }},
        {"pixels for write", [](Texture& t) { return t.pixelsForWrite()[5]; }},
        {"set elsewhere", [](Texture& t) { t.set(0, 0, {9, 9, 9, 9}); return t.get(2, 1); }},
        {"copied from", [](Texture& t) { Texture copy(3, 2); copy.copyFrom(t); return copy.get(2, 1); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Counted c;
        auto t = c.make();
        EXPECT_TRUE(t->waitingToPaint());
        EXPECT_EQ(c.paints, 0) << "nothing painted before it is needed";
        EXPECT_EQ(t->width(), 3);
        EXPECT_EQ(t->height(), 2);
        EXPECT_EQ(way.use(*t), (Color32{2, 1, 7, 255}));
        EXPECT_FALSE(t->waitingToPaint());
        (void)t->pixels();
        // The extra pixels() call comes after the first use, so a count of 1 shows that the
        // painter is not run again.
        EXPECT_EQ(c.paints, 1);
    }
}

TEST(TextureLater, AReadIsNoChangeToTheRendererAndTheRestMatchesAPictureMadeAtOnce) {
    Counted c;
    auto t = c.make();
    const Texture eager = painted();
    // Version and dirty area are taken before the first read, because the pixels() call below is
    // what paints the picture.
    const uint64_t version = t->version();
    const Texture::Dirty dirty = t->dirty();
    EXPECT_EQ(t->pixels(), eager.pixels());
    EXPECT_EQ(t->version(), version) << "a renderer that uploaded it before the read need not upload again";
    EXPECT_EQ(dirty.w, 3);
    EXPECT_EQ(dirty.h, 2);
    EXPECT_EQ(t->dirty().w, dirty.w);
}

TEST(TextureLater, ReplacedWholeItIsNeverPaintedAndAScopeOnTheThreadPaintsAtOnce) {
    Counted c;
    auto t = c.make();
    // The copy drops the waiting painter; if it stayed, a later read would paint over the copied
    // pixels.
    t->copyFrom(painted());
    EXPECT_FALSE(t->waitingToPaint());
    EXPECT_EQ(c.paints, 0) << "the copy replaces every pixel";
    EXPECT_EQ(t->get(1, 1), (Color32{1, 1, 7, 255}));

    Counted ahead;
    {
        // The scope needs a name: an unnamed object would end with this statement, before the
        // texture is made.
        const Texture::PaintAtOnce scope;
        auto early = ahead.make();
        EXPECT_FALSE(early->waitingToPaint());
        EXPECT_EQ(ahead.paints, 1);
    }
    auto lazy = ahead.make();
    EXPECT_TRUE(lazy->waitingToPaint()) << "the scope ends with its block";
}
