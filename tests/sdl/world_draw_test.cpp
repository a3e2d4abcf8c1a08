// World sprites and particle systems: sized in world units, placed by the camera, ordered with
// the canvases by drawOrder; particles inside a canvas draw at their place in its tree.
#include "tests/TempPath.h"
#include "DrawFixture.h"

#include <SDL_image.h>

#include "engine/fx/ParticleSystem.h"

using namespace cs;
using namespace cs::testing;

namespace {

class WorldDraw : public DrawFixture {
protected:
    // 640 pixels show 10 world units.
    static constexpr float kPpu = kH / 10.f;
    // Offsets from the viewport's centre, so it holds for a camera looking at the world origin. At
    // 64 pixels a unit, world x 1.5 is 96 pixels right of the centre.
    Color32 atWorld(Vec2 w) const { return atViewport({kW / 2.f + w.x * kPpu, kH / 2.f + w.y * kPpu}); }

    // Leaves nothing to chance, so single pixels can be tested: equal minimum and maximum fix the
    // size, zero speed keeps the particles where they start, and a life of 5 seconds outlasts the
    // drawn frame. The burst at time 0 releases them all at once. Returns the system so that a
    // test can change it further.
    static ParticleSystem& dots(Object& o, Color color, float size, int count = 1) {
        ParticleSystem& ps = o.add<ParticleSystem>();
        ps.bursts = {{0, count}};
        ps.speedMin = ps.speedMax = 0;
        ps.sizeMin = ps.sizeMax = size;
        ps.particleColor = color;
        ps.lifetimeMin = ps.lifetimeMax = 5;
        return ps;
    }
};

TEST_F(WorldDraw, SpriteRendererCoversItsWorldSizeAtItsPlace) {
    load([](Scene& s) {
        Object& o = s.create("Block");
        o.setPosition({1, 2, 0});
        auto& sr = o.add<WorldSprite>();
        sr.color = kRed;
        sr.size = {1, 0.5f};
    });
    drawFrame();
    // The block spans x 0.5 to 1.5 and y 1.75 to 2.25. The first two points lie inside it, the
    // last two just past its right and top edges.
    EXPECT_TRUE(looksLike(atWorld({1, 2}), kRed));
    EXPECT_TRUE(looksLike(atWorld({1.45f, 2.2f}), kRed));
    EXPECT_TRUE(looksLike(atWorld({1.55f, 2}), kSceneBackground));
    EXPECT_TRUE(looksLike(atWorld({1, 2.3f}), kSceneBackground));
}

TEST_F(WorldDraw, SpriteRendererPictureTurnsWithItsObject) {
    load([](Scene& s) {
        Object& o = s.create("Turned");
        o.setRotation(180);
        auto& sr = o.add<WorldSprite>();
        sr.sprite = "halves.svg";
        // Two units wide, so each half is one unit and x -0.5 and 0.5 fall in the middle of the
        // halves.
        sr.size = {2, 1};
    });
    drawFrame();
    EXPECT_TRUE(looksLike(atWorld({-0.5f, 0}), kBlue));  // turned half way: blue comes to the left
    EXPECT_TRUE(looksLike(atWorld({0.5f, 0}), kRed));
}

TEST_F(WorldDraw, ParticlesDrawAsSoftDotsAtTheirSystemsOrder) {
    load([](Scene& s) {
        // The wall's canvas has order 1, between the two systems at 2 and 0. The front dot must
        // cover it and the other must vanish behind it, which is why blue is expected at x 1.
        box(canvas(s, "Backdrop", 1), "Wall", {0, 0}, {720, 1280}, kBlue);
        Object& front = s.create("Front");
        front.setPosition({-1, 0, 0});
        front.drawOrder = 2;
        dots(front, kRed, 1);
        Object& behind = s.create("Behind");
        behind.setPosition({1, 0, 0});
        behind.drawOrder = 0;
        dots(behind, kGreen, 1);
    });
    // The systems are started by hand once the scene is loaded, so that there are particles in the
    // frame drawn next.
    for (auto* ps : {engine().scenes().active().find("Front")->get<ParticleSystem>(),
                     engine().scenes().active().find("Behind")->get<ParticleSystem>()})
        ps->play();
    drawFrame();
    EXPECT_TRUE(looksLike(atWorld({-1, 0}), kRed));
    EXPECT_TRUE(looksLike(atWorld({1, 0}), kBlue));
    // Round and soft: the corner of its square is empty, half way out is partly covered.
    EXPECT_TRUE(looksLike(atWorld({-1.45f, 0.45f}), kBlue));
    // A dot of size 1 has radius 0.5, so this point is about three quarters of the way out and has
    // to be a blend, close to neither colour.
    Color32 edge = atWorld({-1.38f, 0});
    EXPECT_FALSE(near(edge, to32(kRed), 20));
    EXPECT_FALSE(near(edge, to32(kBlue), 20));
}

TEST_F(WorldDraw, ParticlesInACanvasDrawAtTheirPlaceInTheTree) {
    load([](Scene& s) {
        Object& c = canvas(s);
        Image& under = box(c, "Under", {0, 0}, {400, 400}, kBlue);
        // The system sits on the same object as the blue image, so its dots have to come after
        // that image and before the next sibling.
        dots(under.object(), kRed, 1);
        box(c, "Over", {60, 0}, {120, 400}, kGreen);  // a later sibling covers part of the dots
    });
    engine().scenes().active().find("Under")->get<ParticleSystem>()->play();
    drawFrame();
    // The green box spans x 0 to 120: -10 is just left of it, where the dot shows, and 30 is
    // inside it.
    EXPECT_TRUE(looksLike(atCanvas({-10, 0}), kRed));
    EXPECT_TRUE(looksLike(atCanvas({30, 0}), kGreen));
}

TEST_F(WorldDraw, ParticleSystemWithASpriteDrawsThatPicture) {
    load([](Scene& s) {
        Object& o = s.create("Confetti");
        // White leaves the picture's own colours unchanged. At size 2 it reaches from -1 to 1, so
        // the points tested below are the centres of two opposite quadrants.
        dots(o, {1, 1, 1, 1}, 2, 5).sprite = "quadrants.svg";
    });
    engine().scenes().active().find("Confetti")->get<ParticleSystem>()->play();
    drawFrame();
    EXPECT_TRUE(looksLike(atWorld({-0.5f, 0.5f}), kRed));
    EXPECT_TRUE(looksLike(atWorld({0.5f, -0.5f}), Color::rgb(0xFFFF00)));
}

TEST_F(WorldDraw, FrameSavesAsPng) {
    // Centred at -180 and 360 wide, the box covers canvas x -360 to 0, the left half.
    load([](Scene& s) { box(canvas(s), "Red", {-180, 0}, {360, 1280}, kRed); });
    drawFrame();
    std::string path = cs::testing::tempPath("cs_draw_test_frame.png").string();
    ASSERT_TRUE(renderer().savePng(path));
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, kW);
    EXPECT_EQ(png->h, kH);
    // The loader chooses the pixel format from the file, so the surface is converted to a known
    // byte order before its bytes are read.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* px = static_cast<const uint8_t*>(rgba->pixels);
    // Column 10 of the middle row, at four bytes a pixel. Rows are stepped by pitch because they
    // may be padded beyond their width. Alpha is set to 255, so only the colour is compared.
    Color32 left{px[kH / 2 * rgba->pitch + 10 * 4], px[kH / 2 * rgba->pitch + 10 * 4 + 1], px[kH / 2 * rgba->pitch + 10 * 4 + 2], 255};
    EXPECT_TRUE(looksLike(left, kRed));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
    EXPECT_FALSE(renderer().savePng("/no/such/folder/frame.png"));
}

}  // namespace
