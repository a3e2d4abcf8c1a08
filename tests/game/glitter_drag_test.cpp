/*
 * Drives the glitter bottle in the acrylic scene with simulated presses, drags and releases, and
 * counts the pieces it drops into the glitter layer. The fixture walks the scene through its
 * earlier steps first, so each test starts with the bottle ready in its slot. A press starts the
 * pour, time passing adds pieces, and a release ends it and sends the bottle home. Pieces are
 * child objects of the layer, while those that land are also painted into the picture of its
 * GlitterBake, so the tests look at both.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "content/cases/AcrylicTextures.h"
#include "game/scenes/AcrylicScene.h"
#include "game/shell/GameManager.h"
#include "game/shell/UiManager.h"
#include "game/tools/GlitterBake.h"
#include "game/tools/GlitterDrag.h"

using namespace cs;
using cs::testing::GameWorld;

namespace {

// The acrylic scene at its glitter step, with a glitter colour picked and the bottle in its slot.
struct GlitterFixture : ::testing::Test {
    GameWorld w;
    AcrylicScene* acrylic = nullptr;
    GlitterDrag* bottle = nullptr;
    Object* layer = nullptr;

    // The order follows the scene's own steps: mode and phone are chosen before the load, then a
    // case colour is tapped, the brush is finished, and a glitter colour is tapped. The waits
    // between them let each step come up before the next tap.
    void SetUp() override {
        GameManager::Instance(w.engine()).selectedMode = 1;
        GameManager::Instance(w.engine()).selectedPhone = 3;
        w.load("Acrylic");
        w.step(2);
        acrylic = findFirst<AcrylicScene>(w.engine());
        ASSERT_NE(acrylic, nullptr);
        w.runFor(0.6);
        w.tap(w.object("AcrylicColour0"));
        w.runFor(2.6);
        // Ends the brush step directly, so no test has to paint the whole case first.
        acrylic->brushTool->child(0).get<PaintTool>()->ToolWorkingCompleted();
        w.step();
        w.tap(w.object("GlitterColour0"));
        w.runFor(0.3);
        bottle = acrylic->glitterTool->get<GlitterDrag>();
        layer = acrylic->GlitterLayer.get();
    }

    // Counts hidden pieces too, because a piece that has landed stays a child of the layer and is
    // only made invisible.
    int pieces() const { return layer->childCount() - 1; }  // the first child shows what has landed
    Color pieceColour(int i) const { return layer->child(i + 1).get<Image>()->color; }
    Vec2 bottleOnScreen() { return w.screenOf(*acrylic->glitterTool); }
    // Where the finger holds the bottle for its spout to be over a point.
    Vec2 fingerFor(Vec2 spoutAt) {
        Object& spout = *acrylic->glitterTool->find("Spout");
        // The finger holds the bottle's origin, not its spout, so the gap between the two is
        // added. With the spout 40 pixels right of the origin, the finger has to be 40 pixels left
        // of the target.
        return spoutAt + (bottleOnScreen() - w.screenOf(spout));
    }
    Vec2 caseCentre() { return w.screenOf(*acrylic->phoneCase); }
};

// Alpha is left out of the comparison; only the hue of a piece matters to these tests.
bool sameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

TEST_F(GlitterFixture, APressInsideTheAreaPoursOnePieceEveryTwentiethOfASecond) {
    ASSERT_TRUE(bottle->pouring() == false);
    w.press(bottleOnScreen());
    w.step();
    EXPECT_TRUE(bottle->pouring()) << "pouring starts at the press, before any movement";
    EXPECT_TRUE(bottle->canPourGlitter);
    EXPECT_EQ(pieces(), 0) << "the first pass ran before pouring was switched on";
    // At 60 frames a second a piece is due every third frame, so 0.06 s is enough for one and too
    // short for two.
    w.runFor(0.06);
    EXPECT_EQ(pieces(), 1);
    w.runFor(0.94);
    // One second in all at 0.05 s a piece makes 20; the tolerance of one covers frame rounding.
    EXPECT_NEAR(pieces(), 20, 1);
    w.runFor(2.0);
    EXPECT_NEAR(pieces(), 60, 1);
    EXPECT_EQ(acrylic->glitterTool->parent()->name, "GlitterHold") << "held above everything";
}

TEST_F(GlitterFixture, FourPiecesInTheMainColourThenOneLightAndOneDarkAcrossPoursAndColourChanges) {
    w.press(bottleOnScreen());
    w.step();
    w.runFor(0.36);  // seven pieces
    ASSERT_EQ(pieces(), 7);
    // The three lists run in parallel: one index gives the main, light and dark shade of the same
    // glitter colour.
    const Color main = acrylic->glitterColors_1[0], light = acrylic->glitterColors_2[0], dark = acrylic->glitterColors_3[0];
    // The cycle is six long: pieces 1 to 4 main, 5 light, 6 dark, and piece 7 starts the next
    // round.
    const Color first[7] = {main, main, main, main, light, dark, main};
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(sameColour(pieceColour(i), first[i])) << "piece " << i + 1;

    // A new colour while pouring colours the next piece; the cycle goes on across a new press.
    acrylic->OnClickGlitterColor(2);
    w.runFor(0.05);
    ASSERT_EQ(pieces(), 8);
    // Piece 8 is the second of its round, so it is main again, now from index 2. Pieces 9 and 10
    // complete the four main ones, which puts light at 11 and dark at 12.
    EXPECT_TRUE(sameColour(pieceColour(7), acrylic->glitterColors_1[2]));
    w.release(bottleOnScreen());
    w.step();
    w.press(bottleOnScreen());
    w.step();
    // 0.21 s holds four intervals of 0.05 s. If the new press restarted the cycle, pieces 11 and
    // 12 would be main instead of light and dark.
    w.runFor(0.21);  // pieces 9 to 12: two main, then light and dark
    ASSERT_EQ(pieces(), 12);
    EXPECT_TRUE(sameColour(pieceColour(9), acrylic->glitterColors_1[2]));
    EXPECT_TRUE(sameColour(pieceColour(10), acrylic->glitterColors_2[2]));
    EXPECT_TRUE(sameColour(pieceColour(11), acrylic->glitterColors_3[2]));
}

TEST_F(GlitterFixture, APressOutsideTheAreaOrOnItsEdgePoursNothingEvenOverTheCase) {
    struct Case {
        const char* what;
        // A pointer to member lets each row name the bound it moves, while the loop body stays the
        // same.
        Ref<Object> GlitterDrag::*bound;
        // In world units. 0.5 puts the lower bound above the bottle, leaving it outside; 0 puts
        // the bound exactly on the bottle, which must count as outside too.
        float worldShift;  // the bound moved to the bottle's own position plus this
        bool alongX;
    };
    const Case cases[] = {
        {"the bottle below the area", &GlitterDrag::min_y, 0.5f, false},
        {"the bottle on the left edge", &GlitterDrag::min_x, 0, true},
        {"the bottle on the top edge", &GlitterDrag::max_y, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& bound = *(bottle->*c.bound);
        const Vec3 keep = bound.position();
        Vec3 moved = keep;
        // Read afresh for each case, after the previous drag has ended and the bottle is back in
        // its slot.
        const Vec3 at = acrylic->glitterTool->position();
        (c.alongX ? moved.x : moved.y) = (c.alongX ? at.x : at.y) + c.worldShift;
        bound.setPosition(moved);
        const int before = pieces();
        // One second over the case would give about 20 pieces if the pour could begin during the
        // drag. None may appear, because the place of the press decides.
        w.drag(bottleOnScreen(), fingerFor(caseCentre()), 1.0);
        w.runFor(0.3);
        EXPECT_EQ(pieces(), before);
        EXPECT_FALSE(bottle->pouring());
        // Put back so that the next case has only its own bound out of place.
        bound.setPosition(keep);
    }
}

TEST_F(GlitterFixture, TheBottleFollowsTheFingerAndAReleasePutsItBackAndStopsThePour) {
    // Taken before the press, since the bottle changes parent while held and has to come back to
    // this exact place.
    const Vec3 slot = acrylic->glitterTool->position();
    FadeGroup* group = acrylic->glitterTool->get<FadeGroup>();
    w.press(bottleOnScreen());
    w.step();
    const Vec2 to = fingerFor(caseCentre());
    const Vec2 from = bottleOnScreen();
    // Half a second of small moves, one a frame, as a real drag would arrive.
    for (int i = 1; i <= 30; ++i) {
        w.moveTo(from + (to - from) * (static_cast<float>(i) / 30.f));
        w.step();
    }
    EXPECT_NEAR(bottleOnScreen().x, to.x, 0.5);
    EXPECT_NEAR(bottleOnScreen().y, to.y, 0.5);
    EXPECT_FALSE(group->blocksPointer) << "the case under the bottle gets the pointer while it is dragged";
    EXPECT_TRUE(bottle->tool_sound->isPlaying());

    w.release(to);
    w.step();
    EXPECT_EQ(acrylic->glitterTool->parent()->name, "GlitterSlot");
    EXPECT_NEAR(acrylic->glitterTool->position().x, slot.x, 1e-4);
    EXPECT_NEAR(acrylic->glitterTool->position().y, slot.y, 1e-4);
    EXPECT_FALSE(bottle->pouring());
    EXPECT_FALSE(bottle->canPourGlitter);
    EXPECT_FALSE(bottle->tool_sound->isPlaying());
    EXPECT_TRUE(group->blocksPointer);
    const int poured = pieces();
    // A pour still running would add about ten pieces in this time.
    w.runFor(0.5);
    EXPECT_EQ(pieces(), poured);
}

// Poured pieces stay where they fell: those on the case are painted into the layer's picture,
// clipped to the case, and go with the finished case into the reward dialogue.
TEST_F(GlitterFixture, PiecesStayOnTheCaseAndGoWithItIntoTheRewardDialogue) {
    w.press(bottleOnScreen());
    w.step();
    const Vec2 centre = caseCentre();
    for (int f = 0; f < 150; ++f) {  // sweep the case and a little past its sides
        // The spout swings 160 pixels to each side while sinking from 200 above the centre to
        // about 187 below it, so pieces fall both on the case and beside it.
        w.moveTo(fingerFor(centre + Vec2{160.f * std::sin(static_cast<float>(f) * 0.08f), 200.f - 2.6f * static_cast<float>(f)}));
        w.step();
    }
    w.release(fingerFor(centre));
    // Gives the last pieces time to finish falling before they are counted as landed or not.
    w.runFor(1.0);
    GlitterBake* bake = layer->get<GlitterBake>();
    const int poured = pieces();
    // 150 frames at three frames a piece make 50, less one for rounding.
    ASSERT_GE(poured, 49);  // 2.5 s of pouring
    EXPECT_GT(bake->landed(), poured / 3);
    EXPECT_LT(bake->landed(), poured) << "some fell beside the case";
    for (int i = 0; i < poured; ++i) ASSERT_FALSE(layer->child(i + 1).visibleSelf()) << "drawn by the picture now";

    // Phone 3 is the one chosen in SetUp; the silhouette of another model would not match this
    // picture.
    const content::CaseSilhouette& s = content::AcrylicTextures::shared(w.engine()).phone(3).silhouette;
    const Texture& picture = *bake->picture;
    // Each pixel with paint is sorted by whether the silhouette contains it. A single one outside
    // means the clipping failed.
    int onCase = 0, offCase = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.get(x, y).a > 0) (s.contains(x, y) ? onCase : offCase) += 1;
    EXPECT_GT(onCase, 50 * bake->landed()) << "each landed piece shows";
    EXPECT_EQ(offCase, 0);

    acrylic->GlittersDoneBtn();
    acrylic->StartWinRoutine();
    EXPECT_TRUE(acrylic->ui_manager->winDialogue->visibleInTree());
    EXPECT_EQ(acrylic->completePhone->parent(), acrylic->ui_manager->winDialogue.get());
    EXPECT_EQ(layer->parent(), acrylic->completePhone.get());
    // Equal world scales show that the layer shrinks along with the case instead of keeping its
    // old size under the new parent.
    EXPECT_NEAR(layer->worldScale().x, acrylic->completePhone->worldScale().x, 1e-5) << "at the case's scale of 0.3";
    EXPECT_EQ(pieces(), poured);
}
