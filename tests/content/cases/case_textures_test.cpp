// The generated case images and the completion threshold they are made for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include "content/cases/CaseTextures.h"
#include "tests/sdk/paint/paint_fixture.h"

using namespace cs;
using namespace cs::content;
using namespace cs::paint;
using namespace cs::paint::testing;

namespace {

// Left undivided, so the range is 0 to 255000 and small differences between two colours are not
// rounded away. The glue test divides by 1000 itself.
int luma(Color32 c) { return 299 * c.r + 587 * c.g + 114 * c.b; }

// The pixel on the body's vertical centre line at a share of the way down, nudged sideways
// until it is inside the silhouette (the camera hole may sit on the centre line).
CanvasPoint bodyPoint(const CaseSilhouette& s, float down) {
    const PhoneModel& m = s.model();
    // Using the height less one keeps a share of 1 on the last row: with a height of 400, a share
    // of 0.5 gives row 199.
    const int y = bodyTop(m) + static_cast<int>(down * static_cast<float>(m.height - 1));
    int x = bodyLeft(m) + m.width / 2;
    while (!s.contains(x, y) && x < bodyLeft(m) + m.width) ++x;
    // If no pixel to the right is inside, the search has stopped one column past the body, and the
    // returned point is not on the case.
    return {x, y};
}

struct CaseTexturesTest : PaintLayerTest {
    static CaseTextures& textures() {
        static CaseTextures t;  // generated once for the whole test program, as the game does
        return t;
    }
};

}  // namespace

TEST(CaseSilhouette, InsideTheRoundedBodyAndOutsideTheCameraHole) {
    for (const PhoneModel& m : kPhoneModels) {
        SCOPED_TRACE(m.name);
        const CaseSilhouette s(m);
        // Right and bottom are the last pixels that belong to the body, hence the minus one; a
        // body of width 200 starting at 10 ends at 209.
        const int left = bodyLeft(m), top = bodyTop(m), right = left + m.width - 1, bottom = top + m.height - 1;
        // Three quarters of the way down the centre line.
        EXPECT_TRUE(s.contains(left + m.width / 2, top + m.height / 2 + m.height / 4));
        for (auto [x, y] : {std::pair{left, top}, std::pair{right, top}, std::pair{left, bottom}, std::pair{right, bottom}})
            EXPECT_FALSE(s.contains(x, y)) << "rounded corner at " << x << "," << y;
        EXPECT_TRUE(s.contains(left, top + m.height / 2)) << "straight left edge";
        EXPECT_TRUE(s.contains(right, top + m.height / 2)) << "straight right edge";
        EXPECT_TRUE(s.contains(left + m.width / 2, bottom)) << "straight bottom edge";
        // One pixel beyond the edge must already be outside, which together with the edge checks
        // above pins the border exactly.
        EXPECT_FALSE(s.contains(left - 1, top + m.height / 2));
        EXPECT_FALSE(s.contains(left + m.width / 2, bottom + 1));
        EXPECT_FALSE(s.contains(left + m.cameraX + m.cameraW / 2, top + m.cameraY + m.cameraH / 2)) << "camera hole";
        EXPECT_TRUE(s.contains(left + m.cameraX + m.cameraW / 2, top + m.cameraY + m.cameraH + 2)) << "just below the hole";
        // The area is the body minus its corners and the hole.
        const double corners = (4 - kPi) * m.cornerRadius * m.cornerRadius;
        // Rounding four corners of radius r removes a square of side 2r less a circle, (4 - pi)
        // r², about 1373 pixels for a radius of 40. The hole has rounded corners as well, so its
        // own corners are given back.
        const double hole = m.cameraW * m.cameraH - (4 - kPi) * m.cameraRadius * m.cameraRadius;
        // Whole pixels only approximate the curves, so 1 percent of difference is allowed.
        EXPECT_NEAR(s.area(), m.width * m.height - corners - hole, 0.01 * s.area());
    }
}

TEST(CaseSilhouette, TheTenPhonesAreDistinct) {
    // A set drops duplicates, so a set as large as the list of phones means that no two share a
    // size, or an area.
    std::set<std::pair<int, int>> sizes;
    std::set<int> areas;
    for (const PhoneModel& m : kPhoneModels) {
        sizes.insert({m.width, m.height});
        areas.insert(CaseSilhouette(m).area());
        EXPECT_LE(m.width, kCanvasWidth);
        EXPECT_LE(m.height, kCanvasHeight);
    }
    EXPECT_EQ(sizes.size(), kPhoneModels.size());
    EXPECT_EQ(areas.size(), kPhoneModels.size());
}

TEST_F(CaseTexturesTest, EveryImageHasTheCanvasSizeAndIsTransparentOutsideTheCase) {
    for (int phone = 0; phone < static_cast<int>(kPhoneModels.size()); ++phone) {
        SCOPED_TRACE(kPhoneModels[static_cast<size_t>(phone)].name);
        const CaseImages& images = textures().phone(phone);
        ASSERT_EQ(images.spray.size(), kSprayColors.size());
        // The bare image must stay first: the loop below starts at index 1 to leave it out of the
        // checks for painted images.
        std::vector<const Texture*> all{images.base.get(), images.glue.get()};
        for (const auto& s : images.spray) all.push_back(s.get());
        for (const Texture* t : all) {
            ASSERT_EQ(t->width(), kCanvasWidth);
            ASSERT_EQ(t->height(), kCanvasHeight);
        }
        int wrong = 0;
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x) {
                const bool inside = images.silhouette.contains(x, y);
                // The bare image is fully transparent everywhere, on the case as well.
                wrong += images.base->get(x, y) == Color32{} ? 0 : 1;
                for (size_t i = 1; i < all.size(); ++i) {
                    const Color32 c = all[i]->get(x, y);
                    // Works in both directions: a hole in the paint and a pixel spilled off the
                    // case both count as wrong.
                    wrong += inside == (c.a > 0) ? 0 : 1;
                    // Off the case the colour bytes must be zero as well, because painting
                    // compares whole pixels and these have to equal the bare canvas.
                    if (!inside) wrong += c == Color32{} ? 0 : 1;
                }
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The glue goes on a white case: it must read there as a wet layer, not vanish into it, and
// still let the case show through.
TEST_F(CaseTexturesTest, GlueIsAWetTranslucentWashThatShowsOnTheWhiteCase) {
    for (int phone = 0; phone < static_cast<int>(kPhoneModels.size()); ++phone) {
        SCOPED_TRACE(kPhoneModels[static_cast<size_t>(phone)].name);
        const CaseImages& images = textures().phone(phone);
        std::vector<int> onWhite;  // luma of each glue pixel laid over the white case, 0..255
        int lowestAlpha = 255, highestAlpha = 0, cool = 0;
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x) {
                if (!images.silhouette.contains(x, y)) continue;
                const Color32 c = images.glue->get(x, y);
                lowestAlpha = std::min<int>(lowestAlpha, c.a);
                highestAlpha = std::max<int>(highestAlpha, c.a);
                // Cool means that blue exceeds red by more than 20 levels.
                cool += c.b > c.r + 20 ? 1 : 0;
                // Ordinary blending over white: a channel of 100 with alpha 128 gives (12800 + 255
                // * 127) / 255 = 177.
                const auto over = [&](int channel) { return (channel * c.a + 255 * (255 - c.a)) / 255; };
                onWhite.push_back(luma({static_cast<uint8_t>(over(c.r)), static_cast<uint8_t>(over(c.g)),
                                        static_cast<uint8_t>(over(c.b)), 255}) / 1000);
            }
        // The median and the maximum below read from this list, so an empty one has to stop the
        // test first.
        ASSERT_FALSE(onWhite.empty());
        // 0.35 * 255 is 89.25, so the thinnest glue needs an alpha of at least 90; by the same sum
        // the thickest may reach 234.
        EXPECT_GE(lowestAlpha, 0.35 * 255) << "no bare spots: every case pixel takes glue";
        EXPECT_LE(highestAlpha, 0.92 * 255) << "translucent: the case shows through";
        EXPECT_GT(cool, images.silhouette.area() / 2) << "a cool tint, not grey or white";
        // Sorting puts the median in the middle and the brightest pixel at the end. The median
        // stands for the plain wash, as the gleam covers too few pixels to move it much.
        std::sort(onWhite.begin(), onWhite.end());
        const int typical = onWhite[onWhite.size() / 2], brightest = onWhite.back();
        EXPECT_LE(typical, 243) << "the wash shows on the white case";
        EXPECT_GE(typical, 200) << "a thin layer, not paint";
        EXPECT_GE(brightest - typical, 10) << "a gleam stands out of the wash";
        const size_t gleaming = static_cast<size_t>(std::count_if(onWhite.begin(), onWhite.end(), [&](int l) { return l >= typical + 8; }));
        // The band must be more than 2 percent of the case and, by the next line, less than a
        // third of it.
        EXPECT_GT(gleaming, onWhite.size() / 50) << "the gleam is a band, not a speck";
        EXPECT_LT(gleaming, onWhite.size() / 3);
    }
}

TEST_F(CaseTexturesTest, SprayColoursRunFromALightTintAtTheTopToTheColourAtTheBottom) {
    for (int phone = 0; phone < static_cast<int>(kPhoneModels.size()); ++phone) {
        const CaseImages& images = textures().phone(phone);
        for (size_t n = 0; n < kSprayColors.size(); ++n) {
            SCOPED_TRACE(::testing::Message() << kPhoneModels[static_cast<size_t>(phone)].name << " " << kSprayColors[n].name);
            const Texture& t = *images.spray[n];
            const Color want = kSprayColors[n].color;
            // The sample lies just above the bottom edge, where the colour must be the full one to
            // within 4 levels.
            const Color32 bottom = t.get(bodyPoint(images.silhouette, 0.98f).x, bodyPoint(images.silhouette, 0.98f).y);
            const Color32 top = t.get(bodyPoint(images.silhouette, 0.2f).x, bodyPoint(images.silhouette, 0.2f).y);
            EXPECT_NEAR(bottom.r, want.r * 255, 4);
            EXPECT_NEAR(bottom.g, want.g * 255, 4);
            EXPECT_NEAR(bottom.b, want.b * 255, 4);
            EXPECT_GT(luma(top), luma(bottom)) << "lighter at the top";
            // Smooth: no step between neighbouring rows or columns larger than a few levels.
            int jumps = 0;
            // Starts at 1 so that the left and upper neighbours exist on the canvas.
            for (int y = 1; y < kCanvasHeight; ++y)
                for (int x = 1; x < kCanvasWidth; ++x) {
                    if (!images.silhouette.contains(x, y)) continue;
                    for (auto [ox, oy] : {std::pair{x - 1, y}, std::pair{x, y - 1}}) {
                        // Pairs that cross the rim or the camera hole are skipped, since the step
                        // to transparent there is intended.
                        if (!images.silhouette.contains(ox, oy)) continue;
                        const Color32 a = t.get(x, y), b = t.get(ox, oy);
                        // The channel that changes most decides: from 100 to 103 is smooth, from
                        // 100 to 104 is a jump.
                        jumps += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 3 ? 1 : 0;
                        // Pixels that are not fully opaque go into the same count, so the check
                        // for zero covers opacity too.
                        jumps += a.a == 255 && b.a == 255 ? 0 : 1;
                    }
                }
            EXPECT_EQ(jumps, 0);
        }
    }
}

TEST_F(CaseTexturesTest, ImagesAreMadeOncePerPhoneAndTheBareImageIsShared) {
    // Starts empty, unlike the shared object, so the first check of loaded means something.
    CaseTextures fresh;
    EXPECT_FALSE(fresh.loaded(4));
    const CaseImages& first = fresh.phone(4);
    EXPECT_TRUE(fresh.loaded(4));
    EXPECT_EQ(&fresh.phone(4), &first);
    EXPECT_EQ(fresh.phone(4).glue, first.glue);
    // The bare image does not depend on the phone, so two phones must hold the very same texture.
    EXPECT_EQ(fresh.phone(7).base, first.base);
    EXPECT_EQ(&fresh.phone(12), &fresh.phone(0)) << "an unknown phone number takes phone 0";
    EXPECT_EQ(&fresh.phone(-1), &fresh.phone(0));
}

// A player's strokes: a 30 px brush dragged in horizontal zig-zag passes from the top of the
// case down, the way the glue and spray tools are used. The check counts pixels equal to the
// target after every frame; it must reach the threshold at about two-thirds of the case.
TEST_F(CaseTexturesTest, PaintingInZigZagPassesCompletesAtAboutTwoThirdsOfTheCase) {
    struct Step {
        const char* tool;
        bool overGlue;  // the spray goes onto a case that holds the finished glue
    };
    for (int phone = 0; phone < static_cast<int>(kPhoneModels.size()); ++phone) {
        const PhoneModel& m = kPhoneModels[static_cast<size_t>(phone)];
        const CaseImages& images = textures().phone(phone);
        for (const Step& s : {Step{"glue", false}, Step{"spray", true}}) {
            SCOPED_TRACE(::testing::Message() << m.name << " " << s.tool);
            const std::shared_ptr<Texture> target = s.overGlue ? images.spray[0] : images.glue;
            // The spray round loads the finished glue image straight onto the canvas, so it does
            // not depend on how the glue round ended.
            paint->LoadImage(s.overGlue ? *images.glue : *images.base);
            paint->SetupBrush(BrushShape::Disc, 30, {0, 0, 0, 0}, target, BrushFlags{});
            paint->SetBrushMode(BrushMode::Pattern);
            paint->SetDrawMode(DrawMode::Pattern);

            const int area = images.silhouette.area();
            const int outside = kCanvasWidth * kCanvasHeight - area;
            // For the spray this also shows that the finished glue and the spray differ at every
            // pixel of the case; otherwise some of it would count as painted before the first
            // stroke.
            ASSERT_EQ(paint->countMatching(*target), outside) << "only the pixels off the case match at first";
            // Otherwise the step would be complete before the player touched the case.
            ASSERT_LT(outside, kPaintCompletePixels);

            // Scans the whole canvas, so it is called only once the threshold is reached. It
            // leaves out the pixels off the case, which countMatching includes.
            auto paintedShare = [&] {
                int on = 0;
                for (int y = 0; y < kCanvasHeight; ++y)
                    for (int x = 0; x < kCanvasWidth; ++x)
                        on += images.silhouette.contains(x, y) && paint->canvas()->get(x, y) == target->get(x, y) ? 1 : 0;
                return static_cast<double>(on) / area;
            };

            const int left = bodyLeft(m) - 10, right = bodyLeft(m) + m.width + 10;
            const int perFrame = 24, passDown = 40;
            int x = left, y = bodyTop(m) + 15, direction = 1;
            bool done = false;
            double shareAtDone = 0;
            while (!done && y < bodyTop(m) + m.height + 30) {
                // The path runs past the body and may leave the canvas, so each point is clamped
                // onto it.
                paint->StrokeTo({std::clamp(x, 0, kCanvasWidth - 1), std::clamp(y, 0, kCanvasHeight - 1)});
                if (paint->countMatching(*target) >= kPaintCompletePixels) {
                    done = true;
                    shareAtDone = paintedShare();
                    // The count used after every stroke must agree with a fresh scan of all
                    // pixels, checked here after a long run of strokes.
                    EXPECT_EQ(paint->countMatching(*target), paint->countMatchingFullScan(*target));
                }
                x += direction * perFrame;
                // With left 90 and right 410, x goes 90, 114 and so on to 402; the next step, 426,
                // is past the end, so x becomes 410, the row is finished there and the next pass
                // runs back from 410.
                if (x > right || x < left) {  // end of a pass: down one brush's width and back
                    x = std::clamp(x, left, right);
                    direction = -direction;
                    paint->StrokeTo({std::clamp(x, 0, kCanvasWidth - 1), std::clamp(y, 0, kCanvasHeight - 1)});
                    y += passDown;
                }
            }
            // Reached with done still false if the passes ran off the bottom of the body first.
            ASSERT_TRUE(done) << "the whole case was painted without reaching the threshold";
            // One threshold serves all phones, so the share depends on the area. With a canvas of
            // 100 pixels and a threshold of 80, a case of 50 needs 30 of its own, or 60 percent,
            // and a case of 60 needs 40, or 67 percent. Changing a phone's size or the threshold
            // moves these shares.
            EXPECT_GE(shareAtDone, 0.60);
            EXPECT_LE(shareAtDone, 0.73);
            std::printf("  %-8s %-5s completes at %.1f %% of the case\n", m.name, s.tool, 100 * shareAtDone);
        }
    }
}
