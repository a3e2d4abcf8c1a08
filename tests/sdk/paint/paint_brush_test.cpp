// What one stroke point writes: the disc, the paint colour, the pattern and the brush flags.
#include <cmath>
#include <limits>
#include <memory>

#include "tests/sdk/paint/paint_fixture.h"

using namespace cs;
using namespace cs::paint;
using namespace cs::paint::testing;

namespace {

struct DiscCase {
    int radius;
    CanvasPoint centre;
};

}  // namespace

TEST_F(PaintLayerTest, SolidDiscCoversExactlyThePixelsCloserThanTheRadius) {
    // Several centres lie at an edge or corner, where the disc is cut off. Radius 30 at (319,
    // 639), the last pixel, leaves about a quarter of it on the canvas.
    const DiscCase cases[] = {
        {1, {50, 50}},   {2, {10, 400}},  {5, {100, 200}}, {12, {0, 0}},
        {30, {319, 639}}, {7, {160, 3}},  {30, {160, 320}}, {40, {318, 1}},
    };
    for (const DiscCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "radius " << c.radius << " at " << c.centre.x << "," << c.centre.y);
        // A blank canvas for each case, or the previous disc would be counted as stray paint.
        paint->LoadImage(Texture(kW, kH));
        solidBrush(c.radius, {0.2f, 0.4f, 0.6f, 1});
        paint->StrokeTo(c.centre);
        const Color32 colour = paint->paintColor();
        int mismatches = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const int dx = x - c.centre.x, dy = y - c.centre.y;
                // Strictly closer than the radius. With radius 5, the offset (3, 4) gives 25,
                // which is not below 25, and stays out, while (4, 2) gives 20 and is in. Radius 1
                // covers the centre pixel alone.
                const bool inside = dx * dx + dy * dy < c.radius * c.radius;
                const Color32 got = paint->canvas()->get(x, y);
                // Counts errors both ways: a pixel inside the disc without the paint colour, and
                // one outside it that is no longer blank.
                if (inside ? !(got == colour) : !(got == Color32{})) ++mismatches;
            }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(PaintLayerTest, ARadiusOfZeroPaintsNothing) {
    // Even the centre pixel, at distance 0, is not closer than 0.
    solidBrush(0);
    paint->StrokeTo({100, 100});
    EXPECT_EQ(paintedCount(), 0);
}

TEST_F(PaintLayerTest, OnlyTheChangedPixelsAreMarkedForTheScreen) {
    solidBrush(10, {0, 1, 0, 1});
    // takeDirty hands over the changed area and clears it. The result is thrown away here so that
    // the next call reports the stroke alone.
    paint->canvas()->takeDirty();
    paint->StrokeTo({100, 200});
    const Texture::Dirty d = paint->canvas()->takeDirty();
    // Radius 10 reaches 9 pixels each way, because an offset of 10 gives 100, which is not below
    // 100. That is columns 91 to 109 and rows 191 to 209, 19 of each.
    EXPECT_EQ(d.x, 91);
    EXPECT_EQ(d.y, 191);
    EXPECT_EQ(d.w, 19);
    EXPECT_EQ(d.h, 19);

    // Kept to show that writing equal pixels does not count as a change of the texture.
    const uint64_t version = paint->canvas()->version();
    paint->EndStroke();
    paint->StrokeTo({100, 200});  // the same disc again changes no pixel
    EXPECT_TRUE(paint->canvas()->takeDirty().empty());
    EXPECT_EQ(paint->canvas()->version(), version);

    paint->EndStroke();
    paint->StrokeTo({104, 200});  // overlapping disc: only the new crescent changes
    const Texture::Dirty crescent = paint->canvas()->takeDirty();
    // The crescent starts just right of the old disc's narrowest rows (dy = +-9, half width 4)
    // and ends at the new disc's right edge.
    EXPECT_EQ(crescent.x, 100 + 4 + 1);
    // In the rows at dy = +-9 the old disc covers columns 96 to 104 and the new one 100 to 108, so
    // 105 is the first new column. The widest row ends at 113.
    EXPECT_EQ(crescent.x + crescent.w - 1, 104 + 9);
    EXPECT_EQ(crescent.y, 191);
    // Moving the disc right by 4 gives each of its 19 rows four new pixels, so the changed area
    // keeps the full height.
    EXPECT_EQ(crescent.h, 19);
}

TEST_F(PaintLayerTest, PatternDiscCopiesThePatternPixelsAtTheSameCanvasPositions) {
    Random rnd(11);
    struct PatternCase {
        int w, h;
        CanvasPoint centre;
    };
    // A full-size target, and small patterns that must repeat from the canvas origin.
    const PatternCase cases[] = {{kW, kH, {160, 320}}, {7, 5, {40, 60}}, {13, 17, {300, 620}}};
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pattern " << c.w << "x" << c.h);
        // About a tenth of the pattern's pixels stay blank. They must be copied over {1, 2, 3, 4}
        // like the others, not skipped.
        auto pattern = std::make_shared<Texture>(randomPicture(rnd, c.w, c.h, 0.1f));
        const Texture untouched = *pattern;
        paint->LoadImage(Texture(kW, kH, {1, 2, 3, 4}));
        paint->SetupBrush(BrushShape::Disc, 25, {0, 0, 0, 0}, pattern, BrushFlags{});
        paint->SetBrushMode(BrushMode::Pattern);
        // Has to follow SetupBrush, which puts the draw mode back to Solid.
        paint->SetDrawMode(DrawMode::Pattern);
        paint->StrokeTo(c.centre);
        int wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const int dx = x - c.centre.x, dy = y - c.centre.y;
                // The pattern is laid out from the canvas origin, not from the disc's centre. With
                // the 7 x 5 pattern, canvas pixel (40, 60) takes pattern pixel (40 % 7, 60 % 5) =
                // (5, 0).
                const Color32 want = dx * dx + dy * dy < 25 * 25 ? pattern->get(x % c.w, y % c.h) : Color32{1, 2, 3, 4};
                wrong += paint->canvas()->get(x, y) == want ? 0 : 1;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(pattern->pixels(), untouched.pixels()) << "painting never changes the pattern";
    }
}

TEST_F(PaintLayerTest, BrushAndDrawModesDecideBetweenPatternAndColour) {
    auto pattern = std::make_shared<Texture>(kW, kH, Color32{9, 9, 9, 9});
    const Color32 red{255, 0, 0, 255};
    struct ModeCase {
        const char* what;
        bool withPattern;
        BrushMode brush;
        DrawMode draw;
        Color32 expected;
    };
    // In these cases the pattern shows only when one is given and both modes are Pattern; the
    // other three mixes paint red.
    const ModeCase cases[] = {
        {"painting tool: pattern brush, pattern draw", true, BrushMode::Pattern, DrawMode::Pattern, {9, 9, 9, 9}},
        {"marker: pattern given, then solid brush and solid draw", true, BrushMode::SolidColor, DrawMode::Solid, red},
        {"pattern brush but solid draw", true, BrushMode::Pattern, DrawMode::Solid, red},
        {"pattern draw without a pattern falls back to colour", false, BrushMode::Pattern, DrawMode::Pattern, red},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.what);
        paint->LoadImage(Texture(kW, kH));
        paint->SetupBrush(BrushShape::Disc, 6, {1, 0, 0, 1}, c.withPattern ? pattern : nullptr, BrushFlags{});
        // A brush set up with a pattern ignores the colour passed to it and keeps the old paint
        // colour, so red must be set separately.
        paint->SetPaintColor(red);
        paint->SetBrushMode(c.brush);
        paint->SetDrawMode(c.draw);
        paint->StrokeTo({50, 50});
        EXPECT_EQ(at({50, 50}), c.expected);
    }
}

TEST_F(PaintLayerTest, BrushSetUpResetsTheDrawModeAndSetsTheBrushKind) {
    auto pattern = std::make_shared<Texture>(kW, kH);
    // Set to Pattern beforehand, so that finding Solid after SetupBrush proves a reset and not
    // just a starting value.
    paint->SetDrawMode(DrawMode::Pattern);
    paint->SetPaintColor({1, 2, 3, 4});
    paint->SetupBrush(BrushShape::Disc, 30, {1, 1, 1, 1}, pattern, BrushFlags{});
    EXPECT_EQ(paint->drawMode(), DrawMode::Solid);
    EXPECT_EQ(paint->brushMode(), BrushMode::Pattern);
    EXPECT_EQ(paint->brushRadius(), 30);
    EXPECT_EQ(paint->paintColor(), (Color32{1, 2, 3, 4})) << "a pattern brush keeps the paint colour";

    paint->SetDrawMode(DrawMode::Pattern);
    BrushFlags flags;
    flags.paintOverBlack = false;
    // Without a pattern the brush becomes a solid one: the given colour now replaces the paint
    // colour, and the pattern of the first set-up is let go.
    paint->SetupBrush(BrushShape::Disc, 40, {1, 0, 0, 0}, nullptr, flags);
    EXPECT_EQ(paint->drawMode(), DrawMode::Solid);
    EXPECT_EQ(paint->brushMode(), BrushMode::SolidColor);
    EXPECT_EQ(paint->brushRadius(), 40);
    EXPECT_FALSE(paint->brushFlags().paintOverBlack);
    EXPECT_EQ(paint->paintColor(), (Color32{255, 0, 0, 0})) << "the eraser's colour";
    EXPECT_EQ(paint->pattern(), nullptr);
}

TEST_F(PaintLayerTest, BrushColourIsClampedScaledAndRoundedHalfToEven) {
    struct Conversion {
        float channel;
        uint8_t expected;
    };
    // A channel is clamped to 0..1, multiplied by 255 and rounded, with halves going to the even
    // number: 1.5 and 2.5 both give 2, 3.5 gives 4, and a channel of 0.5 is 127.5 and gives 128.
    // Clamping turns -0.3 into 0 and 1.7 into 255. NaN needs care of its own, as converting it to
    // an integer is undefined in C++; it must come out as 0.
    const Conversion cases[] = {
        {0.5f / 255.f, 0}, {1.5f / 255.f, 2}, {2.5f / 255.f, 2}, {3.5f / 255.f, 4},
        {0.5f, 128},       {254.5f / 255.f, 254}, {100.5f / 255.f, 100}, {0.2f, 51},
        {0.7f / 255.f, 1}, {0, 0}, {1, 255}, {-0.3f, 0}, {1.7f, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(::testing::Message() << "channel " << c.channel);
        // The same value in every channel position, to catch a channel mixed up with another.
        const Color positions[] = {{c.channel, 0, 0, 0}, {0, c.channel, 0, 0}, {0, 0, c.channel, 0}, {0, 0, 0, c.channel}};
        const Color32 expected[] = {{c.expected, 0, 0, 0}, {0, c.expected, 0, 0}, {0, 0, c.expected, 0}, {0, 0, 0, c.expected}};
        for (int i = 0; i < 4; ++i) {
            // The pattern must be null here, because with one SetupBrush would leave the paint
            // colour alone.
            paint->SetupBrush(BrushShape::Disc, 5, positions[i], nullptr, BrushFlags{});
            EXPECT_EQ(paint->paintColor(), expected[i]) << "channel position " << i;
        }
    }
}

TEST_F(PaintLayerTest, BrushFlagsChangeHowThePaintMeetsTheCanvas) {
    struct FlagCase {
        const char* what;
        BrushFlags flags;
        Color32 canvas, paint, expected;
    };
    // Sets the flags by name, so the rows below do not depend on the field order in BrushFlags. A
    // flag not named here keeps its default.
    auto flags = [](bool additive, bool overBlack, bool alpha) {
        BrushFlags f;
        f.additiveColors = additive;
        f.paintOverBlack = overBlack;
        f.useBrushAlpha = alpha;
        return f;
    };
    // Additive adds each channel and stops at 255: 200 + 100 gives 255, 50 + 10 gives 60. Black
    // means opaque {0, 0, 0, 255}; {0, 0, 0, 0} is empty canvas and takes paint. With brush alpha
    // 128 over opaque blue, red becomes 255 * 128 / 255 = 128 and blue 255 * 127 / 255 = 127,
    // while alpha stays 255. Over an empty pixel the brush colour is stored unmixed.
    const FlagCase cases[] = {
        {"plain: written as is", flags(false, true, false), {10, 20, 30, 40}, {1, 2, 3, 0}, {1, 2, 3, 0}},
        {"additive saturates", flags(true, true, false), {100, 200, 50, 128}, {100, 100, 10, 200}, {200, 255, 60, 255}},
        {"black kept when not painting over black", flags(false, false, false), {0, 0, 0, 255}, {9, 9, 9, 255}, {0, 0, 0, 255}},
        {"transparent is not black", flags(false, false, false), {0, 0, 0, 0}, {9, 9, 9, 255}, {9, 9, 9, 255}},
        {"over black when allowed", flags(false, true, false), {0, 0, 0, 255}, {9, 9, 9, 255}, {9, 9, 9, 255}},
        {"brush alpha blends", flags(false, true, true), {0, 0, 255, 255}, {255, 0, 0, 128}, {128, 0, 127, 255}},
        {"brush alpha over nothing", flags(false, true, true), {0, 0, 0, 0}, {200, 100, 50, 128}, {200, 100, 50, 128}},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.what);
        paint->LoadImage(Texture(kW, kH, c.canvas));
        paint->SetupBrush(BrushShape::Disc, 4, {0, 0, 0, 0}, nullptr, c.flags);
        // Has to follow SetupBrush, which without a pattern would overwrite it with {0, 0, 0, 0}.
        paint->SetPaintColor(c.paint);
        paint->StrokeTo({20, 20});
        EXPECT_EQ(at({20, 20}), c.expected);
        EXPECT_EQ(at({60, 60}), c.canvas) << "outside the disc";
    }
}

// A layer kept to a shape: strokes change only the pixels where the mask is opaque, whatever
// the brush; a mask of another size is refused, and the whole canvas takes strokes.
TEST_F(PaintLayerTest, APaintableAreaKeepsEveryBrushInsideIt) {
    auto mask = std::make_shared<Texture>(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW / 2; ++x) mask->set(x, y, {255, 255, 255, 255});  // the left half
    const BrushFlags kinds[] = {{false, true, false, false}, {true, true, false, false}, {false, true, false, true}};
    for (const BrushFlags& flags : kinds) {
        paint->LoadImage(Texture(kW, kH));
        paint->SetPaintableArea(mask);
        paint->SetupBrush(BrushShape::Disc, 40, {0.9f, 0.2f, 0.3f, 1}, nullptr, flags);
        // Centred on column 160, the first one outside the mask, so without the mask the disc
        // would paint both halves.
        paint->StrokeTo({kW / 2, 300});
        int left = 0, right = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (!(paint->canvas()->get(x, y) == Color32{})) ++(x < kW / 2 ? left : right);
        // The full disc has about 5,000 pixels (pi * 40 * 40), of which some 2,470 lie left of
        // column 160. More than 2,000 shows that the open half is really filled.
        EXPECT_GT(left, 2000) << "additive " << flags.additiveColors << ", alpha " << flags.useBrushAlpha;
        EXPECT_EQ(right, 0) << "additive " << flags.additiveColors << ", alpha " << flags.useBrushAlpha;
    }
    paint->LoadImage(Texture(kW, kH));
    // This mask is blank as well, so if it were applied, the stroke would leave nothing at all.
    paint->SetPaintableArea(std::make_shared<Texture>(kW / 2, kH));
    solidBrush(20);
    // The disc covers columns 271 to 309, all in the half that the earlier mask closed, so paint
    // here also shows that the old mask is no longer in force.
    paint->StrokeTo({kW - 30, 300});
    EXPECT_GT(paintedCount(), 0) << "a mask of another size keeps nothing out";
}
