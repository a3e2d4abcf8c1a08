// Which element ends up on top: hierarchy order inside a canvas, drawOrder between canvases
// and world sprites, scene order for ties, and what is skipped.
#include "DrawFixture.h"

using namespace cs;
using namespace cs::testing;

namespace {

class DrawOrder : public DrawFixture {};

TEST_F(DrawOrder, ChildrenDrawOverParentsAndLaterSiblingsOverEarlier) {
    load([](Scene& s) {
        Object& c = canvas(s);
        Image& parent = box(c, "Parent", {0, 0}, {400, 400}, kRed);
        box(parent.object(), "Child", {-100, 0}, {100, 100}, kGreen);
        box(c, "Sibling", {100, 0}, {100, 100}, kBlue);  // over the parent, after it in the tree
    });
    // Each point below lies where just one colour can win: the child covers x from -150 to -50 and
    // y from -50 to 50, so (0, 150) shows only the parent, and (0, 300) is beyond the parent's
    // edge at 200.
    drawFrame();
    EXPECT_TRUE(looksLike(atCanvas({0, 150}), kRed));
    EXPECT_TRUE(looksLike(atCanvas({-100, 0}), kGreen));
    EXPECT_TRUE(looksLike(atCanvas({100, 0}), kBlue));
    EXPECT_TRUE(looksLike(atCanvas({0, 300}), kSceneBackground));
}

// Two full-screen canvases and a world sprite; the winner is the highest order, the one found
// later in the scene on a tie.
struct OrderCase {
    // Listed in the order in which the test creates them, which is what decides a tie.
    int canvasA, sprite, canvasB;
    const char* top;  // "A", "S" or "B"
};

class SortingOrder : public DrawFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SortingOrder, HighestOrderIsOnTopAndTiesKeepSceneOrder) {
    OrderCase k = GetParam();
    load([&](Scene& s) {
        box(canvas(s, "A", k.canvasA), "Red", {0, 0}, {720, 1280}, kRed);
        // Created between the two canvases, so on a tie the sprite beats A and loses to B.
        Object& world = s.create("World");
        world.drawOrder = k.sprite;
        auto& sr = world.add<WorldSprite>();
        sr.color = kGreen;
        sr.size = {20, 20};
        box(canvas(s, "B", k.canvasB), "Blue", {0, 0}, {720, 1280}, kBlue);
    });
    drawFrame();
    Color expected = std::string(k.top) == "A" ? kRed : std::string(k.top) == "S" ? kGreen : kBlue;
    EXPECT_TRUE(looksLike(atCanvas({0, 0}), expected));
}

// In {0, 0, 0} all tie and B, the last one, wins. In {2, 2, 1} the sprite ties with A and wins as
// the later one, while B is lower. The negative orders show that -1 still beats -2 and -3.
INSTANTIATE_TEST_SUITE_P(Cases, SortingOrder,
                         ::testing::Values(OrderCase{0, 0, 0, "B"}, OrderCase{5, 0, 0, "A"}, OrderCase{0, 3, 1, "S"},
                                           OrderCase{2, 2, 1, "S"}, OrderCase{-1, -2, -3, "A"},
                                           OrderCase{1, 1, 1, "B"}));

TEST_F(DrawOrder, InactiveObjectsAndDisabledComponentsAreNotDrawn) {
    load([](Scene& s) {
        Object& c = canvas(s);
        Image& parent = box(c, "Parent", {0, 0}, {400, 400}, kRed);
        // Two different switches: this one hides the whole object, the next one turns off only the
        // Image component of an object that stays active.
        box(parent.object(), "Hidden", {-100, 0}, {100, 100}, kGreen).object().setVisible(false);
        box(parent.object(), "Off", {100, 0}, {100, 100}, kBlue).setEnabled(false);
        Image& under = box(c, "UnderInactive", {0, 300}, {100, 100}, kBlue);
        under.object().setVisible(false);
        box(under.object(), "Grandchild", {0, 0}, {50, 50}, kGreen);  // active itself, parent is not
    });
    drawFrame();
    // The hidden boxes lie on top of the red parent, so red at their centres proves that they were
    // skipped.
    EXPECT_TRUE(looksLike(atCanvas({-100, 0}), kRed));
    EXPECT_TRUE(looksLike(atCanvas({100, 0}), kRed));
    EXPECT_TRUE(looksLike(atCanvas({0, 300}), kSceneBackground));
}

TEST_F(DrawOrder, DisabledCanvasHidesItsWholeTree) {
    load([](Scene& s) {
        Object& c = canvas(s);
        box(c, "Red", {0, 0}, {400, 400}, kRed);
        // Only the Canvas component is turned off. The box and its object remain active, so they
        // must vanish because of their canvas alone.
        c.get<Canvas>()->setEnabled(false);
    });
    drawFrame();
    EXPECT_TRUE(looksLike(atCanvas({0, 0}), kSceneBackground));
}

TEST_F(DrawOrder, ObjectsThatSurviveLoadsDrawAfterTheActiveSceneOnATie) {
    load([](Scene& s) {
        box(canvas(s, "Overlay"), "Blue", {0, 0}, {300, 300}, kBlue);
        box(canvas(s, "Scene"), "Red", {0, 0}, {720, 1280}, kRed);
    });
    // Overlay was created first and would lie under Scene on the tie. Once it is kept across
    // scenes it no longer counts as part of the active scene and is drawn after it.
    keepAcrossScenes(*engine().scenes().active().find("Overlay"));
    drawFrame();
    EXPECT_TRUE(looksLike(atCanvas({0, 0}), kBlue));
    // Outside the small overlay, whose edge is at 150, the red canvas still shows, so both were
    // drawn.
    EXPECT_TRUE(looksLike(atCanvas({0, 400}), kRed));
}

TEST_F(DrawOrder, CanvasGroupAlphaMultipliesThroughTheSubtree) {
    load([](Scene& s) {
        Object& c = canvas(s);
        Image& outer = box(c, "Outer", {0, 0}, {600, 600}, kRed);
        // The group sits on the same object as the image, so it fades that image as well as
        // everything below it.
        outer.object().add<FadeGroup>().alpha = 0.5f;
        Image& inner = box(outer.object(), "Inner", {0, 0}, {200, 200}, kBlue);
        inner.object().add<FadeGroup>().alpha = 0.5f;
        box(c, "Outside", {0, 450}, {100, 100}, kBlue);  // not under any group
        Image& gone = box(c, "Invisible", {0, -450}, {100, 100}, kBlue);
        gone.object().add<FadeGroup>().alpha = 0;
    });
    drawFrame();
    Color halfRed = lerp(kSceneBackground, kRed, 0.5f);
    EXPECT_TRUE(looksLike(atCanvas({250, 0}), halfRed));
    // The inner box has an alpha of 0.5 * 0.5 = 0.25, and it blends over the red that is already
    // half faded, not over pure red.
    EXPECT_TRUE(looksLike(atCanvas({0, 0}), lerp(halfRed, kBlue, 0.25f)));
    EXPECT_TRUE(looksLike(atCanvas({0, 450}), kBlue));
    EXPECT_TRUE(looksLike(atCanvas({0, -450}), kSceneBackground));
}

TEST_F(DrawOrder, ImageColourAlphaBlendsOverWhatIsBelow) {
    load([](Scene& s) {
        Object& c = canvas(s);
        box(c, "Red", {0, 0}, {400, 400}, kRed);
        // Here the alpha comes from the image's own colour, without any group, and must blend in
        // the same way.
        box(c, "Glass", {0, 0}, {200, 200}, kBlue.withAlpha(0.25f));
    });
    drawFrame();
    EXPECT_TRUE(looksLike(atCanvas({0, 0}), lerp(kRed, kBlue, 0.25f)));
}

}  // namespace
