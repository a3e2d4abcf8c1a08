// Labels: Comfortaa with DejaVu Sans for missing glyphs, sized by the world scale, wrapped,
// aligned and centred in their rectangle, outlined, cached.
#include "DrawFixture.h"

#include <SDL_ttf.h>

#include "engine/sdl/FontSet.h"
#include "engine/sdl/SdlInit.h"
#include "engine/sdl/TextRaster.h"

using namespace cs;
using namespace cs::testing;

namespace {

// Draws labels through the whole engine and judges them by the pixels that come out. Most tests
// build a scene with label, draw a frame and let ink measure the bounds of one colour in canvas
// units; they then change the Text or its object in place and draw again. Others call FontSet,
// TextRaster or the renderer's textTexture directly, where the scene would only be in the way. The
// caching tests read textRenders, which adds up over the frames of a test, so a count that stays
// put means a cached label was used.
class TextDraw : public DrawFixture {
protected:
    // The label is blue because that is the colour ink looks for by default. The reference is to
    // the component in the scene, so a caller can go on setting it up before the first draw.
    Text& label(Scene& s, const std::string& text, Vec2 pos, Vec2 size, float fontSize = 40) {
        Object& o = canvas(s).addChild("Label");
        o.rect().sizeOffset = size;
        o.setLocalPosition({pos.x, pos.y, 0});
        Text& t = o.add<Text>();
        t.text = text;
        t.fontSize = fontSize;
        t.color = kBlue;
        return t;
    }
    // Canvas-unit bounds of the pixels that differ from the background.
    struct Ink {
        int count = 0;
        // The bounds start inside out, so the first matching pixel sets all four. With no match
        // they stay that way, so check count before relying on them.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    };
    Ink ink(Color like = kBlue, int tolerance = 60) const {
        Ink k;
        // A viewport pixel is two canvas units wide, so steps of 2 from the odd start land on each
        // pixel's centre once.
        for (float y = -639; y < 640; y += 2)
            for (float x = -359; x < 360; x += 2) {
                Color32 p = atCanvas({x, y});
                if (near(p, to32(kSceneBackground), 8)) continue;
                // Edge pixels blended with the background fall outside the tolerance, so the
                // bounds can lie slightly inside the visible glyph.
                if (!near(p, to32(like), tolerance)) continue;
                ++k.count;
                k.left = std::min(k.left, x);
                k.right = std::max(k.right, x);
                k.bottom = std::min(k.bottom, y);
                k.top = std::max(k.top, y);
            }
        return k;
    }
};

TEST_F(TextDraw, LabelIsDrawnInsideItsRectangleCentredBothWays) {
    load([this](Scene& s) { label(s, "Hello", {100, 200}, {400, 200}); });
    drawFrame();
    Ink k = ink();
    ASSERT_GT(k.count, 50);
    EXPECT_NEAR((k.left + k.right) / 2, 100, 12);
    EXPECT_NEAR((k.bottom + k.top) / 2, 200, 14);
    EXPECT_LT(k.top - k.bottom, 60);
}

TEST_F(TextDraw, GlyphsComfortaaLacksComeFromTheFallbackFont) {
    sdl::FontSet fonts;
    for (char32_t cp : {U'★', U'♥', U'✓'}) {
        // Should the primary font gain one of these glyphs, the drawing below would no longer
        // exercise the fallback, so that is checked first.
        EXPECT_FALSE(TTF_GlyphIsProvided32(fonts.primary(true, 40), cp)) << "Comfortaa now has U+" << std::hex << static_cast<uint32_t>(cp);
        EXPECT_TRUE(TTF_GlyphIsProvided32(fonts.fallback(true, 40), cp));
    }
    load([this](Scene& s) { label(s, "★", {0, 0}, {300, 200}, 120); });
    drawFrame();
    Ink star = ink();
    // A filled star, not an empty box: ink at its centre and a real size.
    EXPECT_GT(star.count, 400);
    EXPECT_TRUE(looksLike(atCanvas({(star.left + star.right) / 2, (star.bottom + star.top) / 2}), kBlue, 40));
}

TEST_F(TextDraw, MixedRunsShareOneLine) {
    load([this](Scene& s) { label(s, "5 ★ ♥ ✓", {0, 0}, {600, 200}, 48); });
    drawFrame();
    Ink k = ink();
    EXPECT_GT(k.right - k.left, 150);
    EXPECT_LT(k.top - k.bottom, 70);  // one line, not stacked
}

struct AlignCase {
    TextAlign align;
    float expectLeft, expectRight;  // where the ink may start and end (canvas units); NaN: no check
};

class TextAlignDraw : public TextDraw, public ::testing::WithParamInterface<AlignCase> {};

// The box is 600 wide and centred on 0, so its sides are at -300 and 300. A side given as NaN is
// skipped, because EXPECT_NEAR fails on NaN.
TEST_P(TextAlignDraw, LinesSitAtTheirSide) {
    AlignCase k = GetParam();
    load([&](Scene& s) { label(s, "Mint", {0, 0}, {600, 100}).align = k.align; });
    drawFrame();
    Ink i = ink();
    ASSERT_GT(i.count, 20);
    if (!std::isnan(k.expectLeft)) {
        EXPECT_NEAR(i.left, k.expectLeft, 12);
    }
    if (!std::isnan(k.expectRight)) {
        EXPECT_NEAR(i.right, k.expectRight, 12);
    }
    if (k.align == TextAlign::Center) {
        // The sum is twice the middle of the ink, so 12 lets the line sit 6 units off centre.
        EXPECT_NEAR(i.left + i.right, 0, 12);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAlignDraw,
                         ::testing::Values(AlignCase{TextAlign::Left, -300, NAN}, AlignCase{TextAlign::Right, NAN, 300},
                                           AlignCase{TextAlign::Center, NAN, NAN}));

TEST_F(TextDraw, LongTextWrapsInsideTheWidthAndGrowsDown) {
    const std::string words = "pink berry lilac violet mint teal sky blue";
    load([&](Scene& s) { label(s, words, {0, 0}, {300, 600}); });
    drawFrame();
    Ink narrow = ink();
    // The box reaches 150 to each side; the 4 units more are two viewport pixels.
    EXPECT_GE(narrow.left, -150 - 4);
    EXPECT_LE(narrow.right, 150 + 4);
    EXPECT_GT(narrow.top - narrow.bottom, 120);  // several lines

    // The scene is not loaded again: the change has to be picked up at the next draw. Unwrapped,
    // the line may run past its box, which the width over 300 shows.
    engine().scenes().active().find("Label")->get<Text>()->wrap = false;
    drawFrame();
    Ink oneLine = ink();
    EXPECT_LT(oneLine.top - oneLine.bottom, 60);
    EXPECT_GT(oneLine.right - oneLine.left, 300);
}

TEST_F(TextDraw, WrapBreaksAtSpacesAndKeepsNewlines) {
    // No scene is loaded, so the test opens the frame itself before asking for textures and closes
    // it after the last one.
    renderer().beginFrame(kSceneBackground);
    TextStyle one{.text = "Case", .pixelSize = 30};
    TextStyle three{.text = "Case\nStudio\nfun", .pixelSize = 30};
    TextStyle wrapped{.text = "Case Studio fun", .pixelSize = 30};
    RenderTexture a = renderer().textTexture(one);
    RenderTexture b = renderer().textTexture(three);
    // The width is measured from the rendered "Case", so the first texture has to exist before the
    // wrapped style is complete.
    wrapped.wrapWidth = a.width + 4;  // room for one word a line
    RenderTexture c = renderer().textTexture(wrapped);
    renderer().endFrame();
    ASSERT_TRUE(a && b && c);
    EXPECT_GT(b.height, a.height * 2);
    // Equal heights mean three lines in both. "Studio" is wider than the limit, yet breaking it
    // inside the word would add a line.
    EXPECT_EQ(c.height, b.height);
    EXPECT_LE(c.width, wrapped.wrapWidth + 60);  // "Studio" may be longer than "Case"
}

TEST_F(TextDraw, FontSizeFollowsTheWorldScale) {
    load([this](Scene& s) { label(s, "Hi", {0, 300}, {300, 200}); });
    drawFrame();
    Ink normal = ink();
    engine().scenes().active().find("Label")->setLocalScale({2, 2, 1});
    drawFrame();
    Ink doubled = ink();
    // Both extents are compared as ratios, so the test needs no font measurements. The slack of
    // 0.3 allows for ink being measured in whole pixels.
    EXPECT_NEAR((doubled.top - doubled.bottom) / (normal.top - normal.bottom), 2, 0.3);
    EXPECT_NEAR((doubled.right - doubled.left) / (normal.right - normal.left), 2, 0.3);
}

TEST_F(TextDraw, OutlineSurroundsTheGlyphs) {
    load([this](Scene& s) {
        Text& t = label(s, "O", {0, 0}, {300, 300}, 160);
        t.outlineColor = kRed;
        t.outlineWidth = 8;
    });
    drawFrame();
    // One frame is scanned twice, once for each colour, with a tighter tolerance than the default
    // to keep fill and outline apart.
    Ink fill = ink(kBlue, 40), outline = ink(kRed, 40);
    ASSERT_GT(fill.count, 100);
    ASSERT_GT(outline.count, 100);
    EXPECT_LT(outline.left, fill.left);
    EXPECT_GT(outline.right, fill.right);
    EXPECT_GT(outline.top, fill.top);
}

TEST_F(TextDraw, RenderedLabelsAreCachedAndTextChangesRenderAgain) {
    load([this](Scene& s) { label(s, "Coins 10", {0, 0}, {400, 100}); });
    drawFrame();
    drawFrame();
    EXPECT_EQ(renderer().stats().textRenders, 1);
    engine().scenes().active().find("Label")->get<Text>()->text = "Coins 20";
    drawFrame();
    EXPECT_EQ(renderer().stats().textRenders, 2);
    // Only the alpha differs, and the count stays at 2: a fade reuses the cached label instead of
    // rendering one each frame.
    engine().scenes().active().find("Label")->get<Text>()->color = kBlue.withAlpha(0.5f);  // a fade
    drawFrame();
    EXPECT_EQ(renderer().stats().textRenders, 2);
}

TEST_F(TextDraw, ACounterThatRunsKeepsTheLabelCacheWithinItsBudget) {
    load([this](Scene& s) { label(s, "0", {0, 0}, {700, 300}, 120); });
    Text* counter = engine().scenes().active().find("Label")->get<Text>();
    size_t most = 0;
    for (int n = 0; n < 60; ++n) {
        // Each number is new but has seven digits, so the 60 frames need 60 renders of labels of
        // about the same size.
        counter->text = std::to_string(1000000 + n);
        drawFrame();
        // The peak is kept, not the last value, so going over the limit in the middle of the run
        // shows as well.
        most = std::max(most, renderer().textCacheBytes());
    }
    EXPECT_EQ(renderer().stats().textRenders, 60);
    EXPECT_GT(most, size_t{0});
    // The newest label may come on top of the budget, since it is on screen. Its allowance is the
    // whole box: 700 x 300 x 4 = 840000 bytes.
    EXPECT_LE(most, sdl::SdlRenderer::kTextBudgetBytes + size_t{700 * 300 * 4}) << "at most the budget and the newest label";
    EXPECT_GT(ink().count, 100) << "the label on screen is drawn";
    // The loop ended at 1000000 + 59, so this is the same text and must not be rendered again.
    counter->text = "1000059";  // the last one drawn is still there
    drawFrame();
    EXPECT_EQ(renderer().stats().textRenders, 60);
}

TEST_F(TextDraw, EmptyTextDrawsNothing) {
    load([this](Scene& s) { label(s, "", {0, 0}, {400, 100}); });
    drawFrame();
    EXPECT_EQ(ink().count, 0);
    EXPECT_EQ(renderer().stats().textRenders, 0);
}

// One font per typeface serves every size: a label comes out the same whichever sizes were
// rendered before it, and at its own size.
TEST(TextRaster, ASizeRenderedAfterOthersComesOutAsBefore) {
    // There is no DrawFixture here to start the libraries, so this has to come before the raster
    // opens a font.
    ASSERT_TRUE(sdl::ensureInitialised());
    sdl::TextRaster raster;
    TextStyle small{"Case 10 ★", 30};
    TextStyle big = small;
    big.pixelSize = 60;
    TextStyle body = small;
    body.bold = false;
    auto first = raster.render(small);
    auto large = raster.render(big);
    // The larger size and the other face are rendered between the two small ones, so a size or
    // style left set on a shared font would show in the last picture.
    auto regular = raster.render(body);
    auto again = raster.render(small);
    ASSERT_TRUE(first && large && regular && again);
    EXPECT_NEAR(static_cast<double>(large->height()) / first->height(), 2.0, 0.15);
    EXPECT_GT(large->width(), first->width() * 3 / 2);
    // The sizes are asserted first, so that a difference there is reported as such and not as a
    // mismatch of pixels.
    ASSERT_EQ(again->width(), first->width());
    ASSERT_EQ(again->height(), first->height());
    EXPECT_TRUE(again->pixels() == first->pixels()) << "the same pixels as the first time";
    EXPECT_FALSE(regular->pixels() == first->pixels()) << "the regular face, not the bold one";
}

}  // namespace
