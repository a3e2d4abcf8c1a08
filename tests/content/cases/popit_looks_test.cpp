// The pop-it case looks, its bubbles and the spray's completion on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/cases/CaseTextures.h"
#include "content/cases/PopItLooks.h"
#include "tests/sdk/paint/paint_fixture.h"

using namespace cs;
using namespace cs::content;
using namespace cs::paint;
using namespace cs::paint::testing;

namespace {

// The paint layer comes from the base fixture, while the looks are shared between the tests, so a
// test must read the images and never paint into them.
struct PopItLooksTest : PaintLayerTest {
    static PopItLooks& looks() {
        static PopItLooks l;  // made once for the whole test program, as the game does
        return l;
    }
};

// Adds up the differences of red, green and blue after bringing the bytes to the 0 to 1 scale;
// alpha is left out. Bytes 255, 0, 0 against 1, 0.5, 0 give 0.5.
float distance(Color32 a, Color b) {
    return std::abs(a.r / 255.f - b.r) + std::abs(a.g / 255.f - b.g) + std::abs(a.b / 255.f - b.b);
}

}  // namespace

TEST(PopItBubbles, AGridOfRoundBubblesOnTheCaseAndClearOfTheCamera) {
    for (const PhoneModel& m : kPhoneModels) {
        SCOPED_TRACE(m.name);
        const CaseSilhouette s(m);
        const std::vector<Bubble> bubbles = popItBubbles(m);
        ASSERT_GE(bubbles.size(), 24u) << "a pop-it full of bubbles";
        // The camera's place is given from the body's corner, so the body's left and top are added
        // to compare it with bubbles, which are in canvas pixels.
        const float camX = static_cast<float>(bodyLeft(m) + m.cameraX), camY = static_cast<float>(bodyTop(m) + m.cameraY);
        for (const Bubble& b : bubbles) {
            // Every pixel of the bubble lies on the case, none on the camera block.
            for (int y = static_cast<int>(b.y - b.radius); y <= static_cast<int>(b.y + b.radius); ++y)
                for (int x = static_cast<int>(b.x - b.radius); x <= static_cast<int>(b.x + b.radius); ++x) {
                    // Pixels are measured from their middle, hence the half. The loops cover the
                    // square around the bubble, and this skips the corners outside the circle,
                    // which may well lie off the case.
                    if (std::hypot(static_cast<float>(x) + 0.5f - b.x, static_cast<float>(y) + 0.5f - b.y) > b.radius) continue;
                    ASSERT_TRUE(s.contains(x, y)) << "bubble at " << b.x << "," << b.y << " leaves the case at " << x << "," << y;
                }
            // The gap to the camera's rounded block: to its inner rectangle, less the corner radius.
            const float r = static_cast<float>(m.cameraRadius);
            // Clamping gives the point of the inner rectangle closest to the bubble. With a block
            // from 100 to 160, a corner radius of 10 and a bubble at 200 in the same row, that
            // point is 150; the distance of 50 less 10 leaves 40, the true gap to the edge at 160.
            // The clamp needs a block at least twice as wide and high as its corner radius.
            const float nearX = std::clamp(b.x, camX + r, camX + static_cast<float>(m.cameraW) - r);
            const float nearY = std::clamp(b.y, camY + r, camY + static_cast<float>(m.cameraH) - r);
            EXPECT_GT(std::hypot(b.x - nearX, b.y - nearY) - r, b.radius + 3) << "bubble at " << b.x << "," << b.y;
            EXPECT_EQ(b.band, popItBand(m, b.y)) << "a bubble takes the colour of its band";
        }
        // Round and apart: no two touch, so a press between them meets none.
        for (size_t i = 0; i < bubbles.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                EXPECT_GT(std::hypot(bubbles[i].x - bubbles[j].x, bubbles[i].y - bubbles[j].y),
                          bubbles[i].radius + bubbles[j].radius + 3);
        // The first bubble has to be in the top band and the last in the bottom one, so the list's
        // order matters here as well as its content.
        EXPECT_EQ(bubbles.front().band, 0);
        EXPECT_EQ(bubbles.back().band, 5) << "the six bands run from the top to the bottom";
    }
}

TEST_F(PopItLooksTest, BothLooksCoverTheCaseAloneAndDifferAtEveryPixelOfIt) {
    for (int phone = 0; phone < static_cast<int>(kPhoneModels.size()); ++phone) {
        SCOPED_TRACE(kPhoneModels[static_cast<size_t>(phone)].name);
        const PopItImages& images = looks().phone(phone);
        ASSERT_EQ(images.unpainted->width(), kCanvasWidth);
        ASSERT_EQ(images.coloured->height(), kCanvasHeight);
        // Faults are counted and checked once per phone, since a broken look would otherwise print
        // a failure for each canvas pixel. A pixel on the case can add two: one for alpha or
        // equality, one for brightness.
        int wrong = 0;
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x) {
                const Color32 dark = images.unpainted->get(x, y), colour = images.coloured->get(x, y);
                if (images.silhouette.contains(x, y)) {
                    // Completion counts the pixels that match the coloured look, so a pixel equal
                    // in both looks would count as painted before any stroke. The brightness check
                    // after it uses whole-number weights that add up to 1000, which avoids
                    // rounding.
                    wrong += dark.a == 255 && colour.a == 255 && !(dark == colour) ? 0 : 1;
                    // The unpainted silicone is dark, so every stroke of colour shows on it.
                    wrong += 299 * dark.r + 587 * dark.g + 114 * dark.b < 299 * colour.r + 587 * colour.g + 114 * colour.b ? 0 : 1;
                } else {
                    // Off the case both looks must be the same empty pixel, which gives the spray
                    // test its known starting count.
                    wrong += dark == Color32{} && colour == Color32{} ? 0 : 1;
                }
            }
        EXPECT_EQ(wrong, 0);
        // Under each bubble's middle the colour is its band's.
        for (const Bubble& b : popItBubbles(images.silhouette.model())) {
            // The pixel need not equal the flat band colour, only be nearer to its own band's than
            // to each of the others.
            const Color32 c = images.coloured->get(static_cast<int>(b.x), static_cast<int>(b.y));
            for (size_t band = 0; band < kPopItBands.size(); ++band)
                if (static_cast<int>(band) != b.band) {
                    EXPECT_LT(distance(c, kPopItBands[static_cast<size_t>(b.band)]), distance(c, kPopItBands[band]));
                }
        }
    }
}

// The player sprays as on the spray mode's cases: a 30 px brush in zig-zag passes from the top.
TEST_F(PopItLooksTest, SprayingInZigZagPassesCompletesAtAboutTwoThirdsOfTheCase) {
    for (int phone = 0; phone < static_cast<int>(kPhoneModels.size()); ++phone) {
        const PhoneModel& m = kPhoneModels[static_cast<size_t>(phone)];
        SCOPED_TRACE(m.name);
        const PopItImages& images = looks().phone(phone);
        const Texture& target = *images.coloured;
        // The canvas starts as the unpainted look and the pattern brush lays down the coloured
        // one, so each painted pixel comes to match the target.
        paint->LoadImage(*images.unpainted);
        paint->SetupBrush(BrushShape::Disc, 30, {0, 0, 0, 0}, images.coloured, BrushFlags{});
        paint->SetBrushMode(BrushMode::Pattern);
        paint->SetDrawMode(DrawMode::Pattern);
        const int area = images.silhouette.area();
        ASSERT_EQ(paint->countMatching(target), kCanvasWidth * kCanvasHeight - area) << "only the pixels off the case match";

        // The passes run ten pixels past both sides of the body; the strokes are clamped to the
        // canvas separately, as the overrun may leave it.
        const int left = bodyLeft(m) - 10, right = bodyLeft(m) + m.width + 10;
        int x = left, y = bodyTop(m) + 15, direction = 1;
        // Below zero means not complete yet, which keeps the loop going and is what the check
        // after the loop looks for.
        double shareAtDone = -1;
        while (shareAtDone < 0 && y < bodyTop(m) + m.height + 30) {
            paint->StrokeTo({std::clamp(x, 0, kCanvasWidth - 1), std::clamp(y, 0, kCanvasHeight - 1)});
            // The limit is one pixel count for all phones and includes the pixels off the case.
            // What may stay unpainted is therefore the same number everywhere, and a larger case
            // has to be sprayed to a larger share.
            if (paint->countMatching(target) >= kPaintCompletePixels) {
                EXPECT_EQ(paint->countMatching(target), paint->countMatchingFullScan(target)) << "the running count is exact";
                // The pixels off the case matched from the start, so they are taken away first. On
                // a canvas of 1000 pixels with a case of 400, a count of 860 gives (860 - 600) /
                // 400 = 0.65.
                shareAtDone = static_cast<double>(paint->countMatching(target) - (kCanvasWidth * kCanvasHeight - area)) / area;
            }
            x += direction * 24;
            if (x > right || x < left) {
                x = std::clamp(x, left, right);
                direction = -direction;
                // The pass is finished at the edge before y moves down, so the next stroke goes
                // straight to the new row and does not cut the corner.
                paint->StrokeTo({std::clamp(x, 0, kCanvasWidth - 1), std::clamp(y, 0, kCanvasHeight - 1)});
                y += 40;
            }
        }
        ASSERT_GE(shareAtDone, 0) << "the whole case was sprayed without completing";
        EXPECT_GE(shareAtDone, 0.60);
        EXPECT_LE(shareAtDone, 0.73);
        std::printf("  %-8s pop-it completes at %.1f %% of the case\n", m.name, 100 * shareAtDone);
    }
}

// Addresses are compared, not contents: a second build for the same phone would give equal images
// at another place.
TEST(PopItLooks, MadeOncePerPhone) {
    PopItLooks fresh;
    const PopItImages& first = fresh.phone(3);
    EXPECT_EQ(&fresh.phone(3), &first);
    EXPECT_EQ(&fresh.phone(42), &fresh.phone(0)) << "an unknown phone number takes phone 0";
}
