// Filled images draw only part of their rectangle, cut (not squeezed); rotation and scale of the
// element carry over to the picture; keepAspect keeps a picture's shape.
#include "tests/TempPath.h"
#include "DrawFixture.h"

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <optional>

#include "engine/render/FillGeometry.h"

using namespace cs;
using namespace cs::testing;

namespace {

class ImageDraw : public DrawFixture {};

// The corner is at (-200, -200), so the area is centred on the canvas and reaches from -200 to 200
// both ways, matching the box that the test places at {0, 0}.
constexpr Rect kArea{-200, -200, 400, 400};  // the filled element, canvas units

struct FillCase {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    // Empty for an amount of 0, where no point is filled.
    std::optional<Vec2> inside;  // a canvas point expected filled
    Vec2 outside;                // and one expected empty
};

class FillDraw : public DrawFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillDraw, CoversItsShareOnTheOriginSide) {
    FillCase k = GetParam();
    load([&](Scene& s) {
        Image& img = box(canvas(s), "Fill", {0, 0}, {kArea.w, kArea.h}, kRed);
        img.filled = true;
        img.fillMethod = k.method;
        img.fillOrigin = k.origin;
        img.fillClockwise = k.clockwise;
        img.fillAmount = k.amount;
    });
    drawFrame();
    // The covered share is measured by counting red samples, so it also catches a fill with the
    // right edges but holes inside.
    float share = static_cast<float>(countLike(kArea, kRed)) / static_cast<float>(samplesIn(kArea));
    // The tolerance also covers radial fills, whose area is not exactly the amount. At 0.8 the
    // missing 72 degrees, counted from the middle of a side, take about 0.209 of the square, so
    // the share is about 0.791.
    EXPECT_NEAR(share, k.amount, 0.02f);
    if (k.inside) {
        EXPECT_TRUE(looksLike(atCanvas(*k.inside), kRed));
    }
    EXPECT_TRUE(looksLike(atCanvas(k.outside), kSceneBackground));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillDraw,
    ::testing::Values(FillCase{FillMethod::Horizontal, 0, true, 0.5f, Vec2{-150, 0}, {150, 0}},
                      FillCase{FillMethod::Horizontal, 1, true, 0.25f, Vec2{180, 0}, {0, 0}},
                      FillCase{FillMethod::Vertical, 0, true, 0.5f, Vec2{0, -150}, {0, 150}},
                      FillCase{FillMethod::Vertical, 1, true, 0.75f, Vec2{0, 150}, {0, -150}},
                      // From the bottom, clockwise: the first quarter is the lower left.
                      FillCase{FillMethod::Radial360, 0, true, 0.25f, Vec2{-100, -100}, {100, -100}},
                      FillCase{FillMethod::Radial360, 0, false, 0.25f, Vec2{100, -100}, {-100, -100}},
                      FillCase{FillMethod::Radial360, 2, true, 0.5f, Vec2{150, 0}, {-150, 0}},
                      FillCase{FillMethod::Radial360, 3, true, 0.8f, Vec2{0, 150}, {-150, -50}},
                      FillCase{FillMethod::Horizontal, 0, true, 0.f, std::nullopt, {-190, 0}},
                      FillCase{FillMethod::Radial360, 1, true, 1.f, Vec2{190, 190}, {0, 300}}));

TEST(FillGeometry, RadialAreaMatchesTheAmount) {
    for (int origin = 0; origin < 4; ++origin)
        for (bool cw : {true, false})
            for (float amount : {0.1f, 0.3f, 0.5f, 0.66f, 0.9f}) {
                auto tris = fillTriangles(FillMethod::Radial360, origin, cw, amount);
                float area = 0;
                // Every three points form one triangle. Comparing i + 2 with the size also copes
                // with an empty list, where subtracting from the unsigned size would wrap around.
                for (size_t i = 0; i + 2 < tris.size(); i += 3) {
                    Vec2 a = tris[i], b = tris[i + 1], c = tris[i + 2];
                    // Half the cross product of two sides is the triangle's area, and the absolute
                    // value makes the winding direction irrelevant. The square has sides of 1, so
                    // the sum is directly the share covered.
                    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
                }
                // Equal angles are not equal areas in a square, but quarters and halves are.
                if (amount == 0.5f) {
                    EXPECT_NEAR(area, 0.5f, 1e-4f) << origin << cw;
                }
                // Other amounts only get loose bounds: 0.1 is 36 degrees from the middle of a
                // side, which covers tan(36°) / 8, or about 0.091 of the square.
                EXPECT_GT(area, 0.f);
                EXPECT_LT(area, 1.f);
                for (Vec2 p : tris) {
                    EXPECT_GE(p.x, -1e-5f);
                    EXPECT_LE(p.x, 1 + 1e-5f);
                    EXPECT_GE(p.y, -1e-5f);
                    EXPECT_LE(p.y, 1 + 1e-5f);
                }
            }
}

TEST(FillGeometry, BadAmountsDrawNothingOrEverything) {
    EXPECT_TRUE(fillTriangles(FillMethod::Radial360, 0, true, -0.5f).empty());
    // NaN makes every less-than or greater-than test false, so it can slip through a plain range
    // check; it has to end up as nothing drawn.
    EXPECT_TRUE(fillTriangles(FillMethod::Horizontal, 0, true, std::nanf("")).empty());
    // An amount above 1 counts as a full fill. Only the number of points is compared, not their
    // positions.
    EXPECT_EQ(fillTriangles(FillMethod::Vertical, 1, false, 7.f).size(), fullSquareTriangles().size());
}

TEST_F(ImageDraw, HorizontalFillCutsThePictureInsteadOfSqueezingIt) {
    load([](Scene& s) {
        Image& img = box(canvas(s), "Halves", {0, 0}, {400, 200}, kRed);
        // White leaves the picture's colours as they are; the red passed to box would turn its
        // blue half black.
        img.color = {1, 1, 1, 1};
        img.sprite = "halves.svg";  // red left half, blue right half
        img.filled = true;
        img.fillAmount = 0.5f;
    });
    drawFrame();
    EXPECT_TRUE(looksLike(atCanvas({-150, 0}), kRed));
    EXPECT_TRUE(looksLike(atCanvas({-20, 0}), kRed));  // squeezed, this would be blue
    EXPECT_TRUE(looksLike(atCanvas({100, 0}), kSceneBackground));
}

TEST_F(ImageDraw, SpriteFollowsRotationAndScaleAndIsTinted) {
    load([](Scene& s) {
        Object& c = canvas(s);
        Image& turned = box(c, "Turned", {0, 300}, {200, 200}, {1, 1, 1, 1});
        turned.sprite = "quadrants.svg";  // top: red, green; bottom: blue, yellow
        turned.object().setLocalRotation(90);  // counter-clockwise: the top-right goes top-left
        Image& scaled = box(c, "Scaled", {0, -300}, {100, 100}, {1, 1, 1, 1});
        scaled.sprite = "quadrants.svg";
        scaled.object().setLocalScale({2, 2, 1});
        Image& tinted = box(c, "Tinted", {250, 0}, {100, 100}, {1, 0, 0, 1});
        tinted.sprite = "quadrants.svg";
    });
    drawFrame();
    // After the quarter turn green is at the top left, yellow at the top right and red at the
    // bottom left, so each of the three points would show another colour without the turn.
    EXPECT_TRUE(looksLike(atCanvas({-50, 350}), kGreen));
    EXPECT_TRUE(looksLike(atCanvas({50, 350}), Color::rgb(0xFFFF00)));
    EXPECT_TRUE(looksLike(atCanvas({-50, 250}), kRed));
    // Scaling turns the box of 100 into one from -100 to 100 across and -400 to -200 up. This
    // point and the next lie outside the unscaled box, so they also prove the size.
    EXPECT_TRUE(looksLike(atCanvas({-80, -220}), kRed));  // scaled 2x: 200 units wide
    EXPECT_TRUE(looksLike(atCanvas({80, -380}), Color::rgb(0xFFFF00)));
    EXPECT_TRUE(looksLike(atCanvas({275, -25}), kRed));   // yellow times red
    // The tint multiplies channel by channel: blue (0, 0, 1) times red (1, 0, 0) leaves black,
    // still opaque.
    EXPECT_TRUE(looksLike(atCanvas({225, -25}), {0, 0, 0, 1}));  // blue times red
}

TEST_F(ImageDraw, PreserveAspectLeavesBarsAndStretchFillsTheRect) {
    load([](Scene& s) {
        Object& c = canvas(s);
        Image& kept = box(c, "Kept", {-180, 0}, {300, 300}, {1, 1, 1, 1});
        kept.sprite = "halves.svg";  // 2:1
        kept.keepAspect = true;
        Image& stretched = box(c, "Stretched", {180, 0}, {300, 300}, {1, 1, 1, 1});
        stretched.sprite = "halves.svg";
    });
    drawFrame();
    EXPECT_TRUE(looksLike(atCanvas({-250, 0}), kRed));
    EXPECT_TRUE(looksLike(atCanvas({-250, 120}), kSceneBackground));  // above the 300 x 150 picture
    // The kept picture is 300 x 150 and reaches from -75 to 75, so y = -60 is just inside it.
    EXPECT_TRUE(looksLike(atCanvas({-100, -60}), kBlue));
    // At y = 140 the stretched picture still shows, where one that kept its shape would have ended
    // at 75.
    EXPECT_TRUE(looksLike(atCanvas({100, 140}), kRed));
    EXPECT_TRUE(looksLike(atCanvas({260, -140}), kBlue));
}

TEST_F(ImageDraw, PngPicturesDrawStretchedLikeSvgs) {
    // A 2 x 1 PNG, red then blue, written for the test (an absolute path skips the asset folder).
    std::string path = cs::testing::tempPath("cs_halves_test.png").string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    // Four bytes for each pixel, in the order red, green, blue, alpha, which the RGBA32 format
    // keeps on every byte order.
    const uint8_t px[8] = {255, 0, 0, 255, 0, 0, 255, 255};
    // The picture has a single row, so the bytes can be copied in one go without minding the
    // length of a row in the surface.
    std::memcpy(s->pixels, px, sizeof px);
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);

    load([&](Scene& scene) {
        Image& img = box(canvas(scene), "Png", {0, 0}, {400, 100}, {1, 1, 1, 1});
        img.sprite = path;
    });
    drawFrame();
    // The points are near the two ends, away from the middle, where enlarging two pixels to 400
    // units may mix them; the wider tolerance of 12 allows for small differences.
    EXPECT_TRUE(looksLike(atCanvas({-180, 0}), kRed, 12));
    EXPECT_TRUE(looksLike(atCanvas({180, 0}), kBlue, 12));
    std::filesystem::remove(path);
}

TEST_F(ImageDraw, MissingOrBrokenPictureIsLoggedOnceAndTheRestStillDraws) {
    load([](Scene& s) {
        Object& c = canvas(s);
        box(c, "Missing", {-150, 0}, {200, 200}, kRed).sprite = "no/such.svg";
        box(c, "Broken", {150, 0}, {200, 200}, kRed).sprite = "broken.svg";
        box(c, "Fine", {0, 300}, {100, 100}, kBlue);
    });
    drawFrame();
    // The second frame asks for the same pictures again, so a failure that was not remembered
    // would be logged twice.
    drawFrame();
    EXPECT_EQ(engine().log().count("Picture not found: " + testDataDir() + "/no/such.svg"), 1);
    int brokenLines = 0;
    // The exact wording for a broken file is left open: any error line that names it counts, and
    // there must be just one.
    for (const auto& line : engine().log().lines())
        if (line.level == LogLevel::Error && line.text.find("broken.svg") != std::string::npos) ++brokenLines;
    EXPECT_EQ(brokenLines, 1);
    // A picture that cannot be loaded leaves its place empty; the red of the box must not appear
    // as a plain rectangle instead.
    EXPECT_TRUE(looksLike(atCanvas({-150, 0}), kSceneBackground));
    EXPECT_TRUE(looksLike(atCanvas({150, 0}), kSceneBackground));
    EXPECT_TRUE(looksLike(atCanvas({0, 300}), kBlue));
}

}  // namespace
