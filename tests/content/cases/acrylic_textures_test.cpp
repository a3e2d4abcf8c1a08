// The acrylic brush targets and glitter flakes, and the completion threshold the targets are
// made for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "content/cases/AcrylicTextures.h"
#include "content/cases/CaseTextures.h"
#include "tests/sdk/paint/paint_fixture.h"

using namespace cs;
using namespace cs::content;
using namespace cs::paint;
using namespace cs::paint::testing;

namespace {

// The weights add up to 1000, so the result stays within 0 to 255: white gives 255 and black 0.
int luma(Color32 c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; }

struct AcrylicTexturesTest : PaintLayerTest {
    static AcrylicTextures& textures() {
        static AcrylicTextures t;  // generated once for the whole test program, as the game does
        return t;
    }
};

}  // namespace

TEST_F(AcrylicTexturesTest, EveryTargetCoversExactlyTheCaseInItsColour) {
    for (int phone = 0; phone < static_cast<int>(kPhoneModels.size()); ++phone) {
        const AcrylicImages& images = textures().phone(phone);
        ASSERT_EQ(images.colours.size(), kAcrylicColors.size());
        for (size_t n = 0; n < kAcrylicColors.size(); ++n) {
            SCOPED_TRACE(::testing::Message() << kPhoneModels[static_cast<size_t>(phone)].name << " " << kAcrylicColors[n].name);
            const Texture& t = *images.colours[n];
            ASSERT_EQ(t.width(), kCanvasWidth);
            ASSERT_EQ(t.height(), kCanvasHeight);
            // Bad pixels are counted and checked once per image, so a broken image gives one
            // failure instead of thousands.
            int wrong = 0;
            double r = 0, g = 0, b = 0;
            for (int y = 0; y < kCanvasHeight; ++y)
                for (int x = 0; x < kCanvasWidth; ++x) {
                    const Color32 c = t.get(x, y);
                    if (!images.silhouette.contains(x, y)) {
                        // Off the case the colour bytes must be zero too, not only the alpha. The
                        // painting test below relies on it: these pixels equal the empty canvas
                        // before the first stroke.
                        wrong += c == Color32{} ? 0 : 1;
                        continue;
                    }
                    wrong += c.a == 255 ? 0 : 1;
                    r += c.r, g += c.g, b += c.b;
                }
            EXPECT_EQ(wrong, 0) << "opaque on the case, untouched around it";
            // Only pixels inside the silhouette were summed, so its area is the right divisor for
            // the mean.
            const double area = images.silhouette.area();
            const Color want = kAcrylicColors[n].color;
            // The strokes vary the shade, so only the mean is held to the colour, within 14 of 255
            // levels or about 5 percent.
            EXPECT_NEAR(r / area, want.r * 255, 14) << "on average the paint's own colour";
            EXPECT_NEAR(g / area, want.g * 255, 14);
            EXPECT_NEAR(b / area, want.b * 255, 14);
        }
    }
}

// Brush strokes: going down the case the shade changes from stroke to stroke and along the
// bristles, while along a row it changes only slowly.
TEST_F(AcrylicTexturesTest, ThePaintShowsBrushStrokesAcrossTheCase) {
    const AcrylicImages& images = textures().phone(2);
    const Texture& t = *images.colours[3];
    const PhoneModel& m = kPhoneModels[2];
    const int x = bodyLeft(m) + m.width / 2;
    int lowest = 255, highest = 0, downSteps = 0, acrossSteps = 0, pairs = 0;
    // The walk follows one column and ends 60 rows above the bottom edge, so the reads of y + 1
    // and x + 1 stay within the body.
    for (int y = bodyTop(m) + 120; y < bodyTop(m) + m.height - 60; ++y) {
        const int l = luma(t.get(x, y));
        lowest = std::min(lowest, l);
        highest = std::max(highest, l);
        // Both sums start from the same pixels, one comparing with the pixel below and the other
        // with the pixel to the right, so they can be compared directly.
        downSteps += std::abs(l - luma(t.get(x, y + 1)));
        acrossSteps += std::abs(l - luma(t.get(x + 1, y)));
        ++pairs;
    }
    EXPECT_GE(highest - lowest, 20) << "strokes of different shades";
    EXPECT_LE(highest - lowest, 90) << "still one colour";
    EXPECT_GT(downSteps, 3 * acrossSteps) << "the texture runs along the strokes";
    // More than one level of change per row on average. A smooth gradient over the permitted range
    // of 90 levels would stay far below that on a tall case.
    EXPECT_GT(downSteps, pairs) << "bristle streaks, not a smooth gradient";
}

TEST_F(AcrylicTexturesTest, ImagesAreMadeOncePerPhone) {
    // A separate object, because the shared one may already hold images that other tests asked
    // for.
    AcrylicTextures fresh;
    EXPECT_FALSE(fresh.loaded(9));
    const AcrylicImages& nine = fresh.phone(9);
    EXPECT_TRUE(fresh.loaded(9));
    // Compares pointers, not pixels: a second request must return the same texture, not an equal
    // copy.
    EXPECT_EQ(fresh.phone(9).colours[0], nine.colours[0]);
    EXPECT_EQ(&fresh.phone(10), &fresh.phone(0)) << "an unknown phone number takes phone 0";
    EXPECT_EQ(&fresh.phone(-3), &fresh.phone(0));
    // Asking for phones 9 and 0 must not have made the images of another phone.
    EXPECT_FALSE(fresh.loaded(5));
}

TEST_F(AcrylicTexturesTest, GlitterFlakesAreSmallLitShapesWithClearCorners) {
    for (int shape = 0; shape < kGlitterShapes; ++shape) {
        SCOPED_TRACE(shape);
        const Texture& f = *textures().glitterPiece(shape);
        const int n = kGlitterPieceSize;
        ASSERT_EQ(f.width(), n);
        for (auto [x, y] : {std::pair{0, 0}, std::pair{n - 1, 0}, std::pair{0, n - 1}, std::pair{n - 1, n - 1}})
            EXPECT_EQ(f.get(x, y).a, 0) << "corner " << x << "," << y;
        EXPECT_EQ(f.get(n / 2, n / 2).a, 255);
        // White and greys only, so the piece takes its colour from its tint; lit at the top left.
        int litTopLeft = 0, litBottomRight = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const Color32 c = f.get(x, y);
                if (c.a == 0) continue;
                ASSERT_EQ(c.r, c.g);
                ASSERT_EQ(c.g, c.b);
                (x + y < n - 1 ? litTopLeft : litBottomRight) += c.r;
            }
        // Pixels on the dividing diagonal were added to the bottom right, so the top left must be
        // brighter in total without them.
        EXPECT_GT(litTopLeft, litBottomRight);
    }
}

// A player's brush strokes: a 30 px brush dragged in horizontal zig-zag passes from the top of
// the bare case down. It must reach the threshold at about two-thirds of the case.
TEST_F(AcrylicTexturesTest, BrushingInZigZagPassesCompletesAtAboutTwoThirdsOfTheCase) {
    for (int phone = 0; phone < static_cast<int>(kPhoneModels.size()); ++phone) {
        const PhoneModel& m = kPhoneModels[static_cast<size_t>(phone)];
        const AcrylicImages& images = textures().phone(phone);
        // Two of the colours stand for the set; each starts again from the bare image loaded
        // below.
        for (size_t colour : {size_t{0}, size_t{4}}) {
            SCOPED_TRACE(::testing::Message() << m.name << " " << kAcrylicColors[colour].name);
            const std::shared_ptr<Texture> target = images.colours[colour];
            paint->LoadImage(*textures().bare());
            paint->SetupBrush(BrushShape::Disc, 30, {0, 0, 0, 0}, target, BrushFlags{});
            // With both modes on the pattern, a stroke lays down the target's own pixels, and that
            // is what lets painted pixels match it exactly.
            paint->SetBrushMode(BrushMode::Pattern);
            paint->SetDrawMode(DrawMode::Pattern);

            const int area = images.silhouette.area();
            // The pixels around the case are equal from the start and count towards the threshold,
            // so the matching count is not the painted part of the case.
            ASSERT_EQ(paint->countMatching(*target), kCanvasWidth * kCanvasHeight - area) << "only the pixels off the case match at first";

            // Passes run 10 px beyond the body on both sides, so the brush covers the edges too.
            const int left = bodyLeft(m) - 10, right = bodyLeft(m) + m.width + 10;
            int x = left, y = bodyTop(m) + 15, direction = 1;
            bool done = false;
            double shareAtDone = 0;
            // Ends 30 px below the body, so a threshold that is out of reach fails the test
            // instead of looping forever.
            while (!done && y < bodyTop(m) + m.height + 30) {
                paint->StrokeTo({std::clamp(x, 0, kCanvasWidth - 1), std::clamp(y, 0, kCanvasHeight - 1)});
                if (paint->countMatching(*target) >= kPaintCompletePixels) {
                    done = true;
                    int on = 0;
                    // countMatching includes the pixels off the case, so the share needs its own
                    // count limited to the silhouette.
                    for (int py = 0; py < kCanvasHeight; ++py)
                        for (int px = 0; px < kCanvasWidth; ++px)
                            on += images.silhouette.contains(px, py) && paint->canvas()->get(px, py) == target->get(px, py) ? 1 : 0;
                    shareAtDone = static_cast<double>(on) / area;
                }
                x += direction * 24;
                if (x > right || x < left) {
                    // Past the edge, x is pulled back and one more stroke finishes the row before
                    // y moves down. The next stroke then starts from that edge, so the brush is
                    // dragged down along it as a player would do.
                    x = std::clamp(x, left, right);
                    direction = -direction;
                    paint->StrokeTo({std::clamp(x, 0, kCanvasWidth - 1), std::clamp(y, 0, kCanvasHeight - 1)});
                    y += 40;
                }
            }
            ASSERT_TRUE(done) << "the whole case was painted without reaching the threshold";
            // The band is wide enough for ten cases of different areas to share one threshold.
            EXPECT_GE(shareAtDone, 0.60);
            EXPECT_LE(shareAtDone, 0.73);
            if (colour == 0) std::printf("  %-8s acrylic completes at %.1f %% of the case\n", m.name, 100 * shareAtDone);
        }
    }
}
