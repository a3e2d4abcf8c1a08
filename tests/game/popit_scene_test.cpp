/*
 * Plays the pop-it scene from the unpainted case through the spray step and the popping to the
 * add-ons. The fixture loads the scene, ends the spray step by calling the tool's completion, and
 * taps bubbles by index; the tests then read the scene's counters, the pop sound's play count and
 * what is visible. The order matters: the bubbles are put away until the spray is finished, so a
 * test that pops calls open, then finishSpray, then tapBubble. The step counter stands at 1 after
 * the spray and at 2 after the popping, whether the skip or the last pop ends it.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "content/cases/PopItLooks.h"
#include "engine/ui/Graphics.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/PhoneCase.h"
#include "game/scenes/PopIt.h"
#include "game/shell/GameManager.h"
#include "game/tools/TapToPop.h"
#include "sdk/paint/PaintCanvas.h"

using namespace cs;
using cs::testing::GameWorld;

namespace {

// The pop-it scene for a chosen phone.
struct PopItFixture : ::testing::Test {
    GameWorld w;
    PopIt* popit = nullptr;

    void open(int phone) {
        GameManager::Instance(w.engine()).selectedMode = 2;
        GameManager::Instance(w.engine()).selectedPhone = phone;
        // The scene's name is "Popit", with a small i, unlike the type PopIt.
        w.load("Popit");
        w.step(2);
        popit = findFirst<PopIt>(w.engine());
        ASSERT_NE(popit, nullptr);
    }

    // Looked up at each call, because another open brings other objects and a kept reference would
    // still mean the old scene's case.
    PhoneCase& holder() { return *popit->completePhone->get<PhoneCase>(); }
    Object& bubbles() { return *holder().popParent; }
    Object& bubble(int i) { return bubbles().child(i); }
    // The popped look is the bubble's first child, so that child's own switch tells the state.
    bool popped(int i) { return bubble(i).child(0).visibleSelf(); }
    int count() { return bubbles().childCount(); }
    int ticked() const { return popit->toolsCounter; }
    // Read beside popCounter, so a second sound without a second count would show, and the other
    // way round.
    int pops() { return SoundManager::live(w.engine())->popSound->playCount(); }

    // The spray can finishes as the player's painting would finish it.
    void finishSpray() {
        // Ends the tool's work directly instead of painting strokes; the tool sits on the first
        // child of the spray object.
        popit->sprayTool->child(0).get<PaintTool>()->ToolWorkingCompleted();
        w.runFor(0.6);  // the bubbles pop in and the case comes closer
    }
    void tapBubble(int i) {
        w.tap(bubble(i));
        w.step(2);
    }
};

}  // namespace

TEST_F(PopItFixture, OnlyTheCustomersCaseIsShownUnpaintedWithItsBubblesPutAway) {
    struct Case { int phone, shown; };
    for (Case c : {Case{0, 0}, Case{7, 7}, Case{12, 0}}) {
        SCOPED_TRACE(c.phone);
        open(c.phone);
        for (int p = 0; p < PopIt::kPhones; ++p)
            EXPECT_EQ(popit->phoneCases[static_cast<size_t>(p)]->visibleInTree(), p == c.shown) << "phone " << p;
        EXPECT_EQ(popit->completePhone.get(), popit->phoneCases[static_cast<size_t>(c.shown)].get());
        const size_t p = static_cast<size_t>(c.shown);
        paint::PaintCanvas& canvas = *holder().paintLayer->get<paint::PaintCanvas>();
        // Compares contents, as the canvas need not hold the same texture object as the scene's
        // list.
        EXPECT_EQ(canvas.canvas()->pixels(), popit->allBlackTextures[p]->pixels()) << "the case starts unpainted";
        // If the two looks were equal, the spray would have nothing to uncover and the check above
        // would prove little.
        EXPECT_NE(popit->allTextures[p]->pixels(), popit->allBlackTextures[p]->pixels());
        PaintTool& spray = *popit->sprayTool->child(0).get<PaintTool>();
        EXPECT_EQ(spray.targetDrawTexture, popit->allTextures[p]) << "the spray uncovers the coloured look";
        EXPECT_EQ(spray.targetObject.get(), holder().paintLayer.get());
        EXPECT_EQ(popit->stickersLayer.get(), holder().stickerLayer.get());
        EXPECT_EQ(popit->stickersLayer->get<Image>()->sprite, holder().popParent->get<Image>()->sprite);
        // Asks for the object's own switch, so a hidden parent cannot make this pass.
        EXPECT_FALSE(bubbles().visibleSelf());
        EXPECT_FALSE(holder().Pointer->visibleSelf());
        EXPECT_FALSE(w.shown("SkipPop"));
        EXPECT_EQ(ticked(), 0);
    }
}

TEST_F(PopItFixture, OnlyTheSprayEndsTheSprayStepAndItTicksOnce) {
    open(3);
    // The completion event carries the kind of tool, and a listener hears the kinds it does not
    // want as well. Two foreign kinds are raised here, and neither may tick the step or bring the
    // bubbles out.
    PaintTool::toolWorkDoneEvent.raise(w.engine(), PaintTool::toolType::glue);
    PaintTool::toolWorkDoneEvent.raise(w.engine(), PaintTool::toolType::brush);
    w.step(2);
    EXPECT_EQ(ticked(), 0) << "other tools' completions are not this mode's";
    EXPECT_FALSE(bubbles().visibleSelf());

    finishSpray();
    EXPECT_EQ(ticked(), 1);
    EXPECT_TRUE(bubbles().visibleInTree());
    EXPECT_TRUE(holder().Pointer->visibleInTree()) << "the hand shows the tap over the bubbles";
    EXPECT_FALSE(popit->progressBar->object().parent()->visibleSelf());
    EXPECT_FALSE(w.shown("AddOns"));
    PaintTool::toolWorkDoneEvent.raise(w.engine(), PaintTool::toolType::spray);
    w.step(2);
    EXPECT_EQ(ticked(), 1) << "the spray step ends once";
}

TEST_F(PopItFixture, ABubbleAnswersItsFirstPressOnly) {
    open(5);
    finishSpray();
    tapBubble(4);
    EXPECT_TRUE(popped(4));
    EXPECT_EQ(popit->popCounter, 1);
    EXPECT_EQ(pops(), 1);
    // A popped bubble gives up the pointer. That also lets a press reach a neighbour whose area
    // overlaps it, which the nearest-bubble test relies on.
    EXPECT_FALSE(bubble(4).get<Image>()->takesPointer);
    EXPECT_FALSE(holder().Pointer->visibleSelf()) << "the hint goes with the first pop";
    for (int again = 0; again < 2; ++again) tapBubble(4);
    EXPECT_EQ(popit->popCounter, 1) << "a popped bubble reports once";
    EXPECT_EQ(pops(), 1) << "and makes no second sound";
    for (int i = 0; i < count(); ++i) EXPECT_EQ(popped(i), i == 4) << "bubble " << i;
}

// A bubble's touch area is a finger wide, wider than the step to its neighbour: where two areas
// meet, the press pops the nearer bubble, whichever picture lies on top.
TEST_F(PopItFixture, APressPopsTheNearestBubbleWhoseAreaHoldsIt) {
    open(1);
    finishSpray();
    const Vec2 a = w.screenOf(bubble(0)), b = w.screenOf(bubble(1));
    ASSERT_NEAR(a.y, b.y, 0.5f) << "neighbours in a row, the first at the left edge";
    const float step = b.x - a.x;
    const Rect local = bubble(0).localRect();
    // Both ends of the local rectangle are taken to the screen, so this is the width after all
    // scaling, in the same units as the step.
    const float side = w.screenOfWorld(bubble(0).localToWorld({local.x + local.w, 0, 0})).x -
                       w.screenOfWorld(bubble(0).localToWorld({local.x, 0, 0})).x;
    // The width of 88 canvas units on the screen. Taking the difference of two points cancels any
    // offset: at 2 pixels a unit, 100 units span 200 pixels and the finger is 176.
    const float finger = 0.88f * (w.screenOfCanvas({0, 100}).y - w.screenOfCanvas({0, 0}).y);
    EXPECT_GE(side, finger - 0.5f) << "a finger wide at the size the bubbles are popped at";
    // The two presses between the bubbles need this overlap. With a step of 100, the half width
    // must exceed 60; the point 40 from the first bubble is 60 from the second, so both areas hold
    // it. The last press, 60 before the second, lands on that same point, and only the first
    // bubble's pop changes the answer.
    ASSERT_GT(side / 2, step * 0.6f) << "the areas of neighbours overlap";

    // Far beside the first bubble, outside every area: nothing.
    w.tapScreen(a - Vec2{side / 2 + 6, 0});
    w.step(2);
    EXPECT_EQ(popit->popCounter, 0);
    // Between the two, nearer the first: the first pops, under the second one's picture.
    w.tapScreen(a + (b - a) * 0.4f);
    w.step(2);
    EXPECT_TRUE(popped(0));
    EXPECT_FALSE(popped(1));
    // Beside the second, off its dome, where the popped first no longer answers: the second.
    w.tapScreen(b - Vec2{step * 0.6f, 0});
    w.step(2);
    EXPECT_TRUE(popped(1));
    EXPECT_EQ(popit->popCounter, 2);
    EXPECT_EQ(pops(), 2);
    for (int i = 2; i < count(); ++i) EXPECT_FALSE(popped(i)) << "bubble " << i;
}

TEST_F(PopItFixture, TheSkipShowsOnceFourBubblesAreLeftAndNotBefore) {
    for (int phone : {0, 4, 9}) {
        SCOPED_TRACE(phone);
        open(phone);
        finishSpray();
        const int n = count();
        // With at least 21 bubbles, 16 or more are popped before five are left, so a skip offered
        // much too early is caught.
        ASSERT_GT(n, 20);
        // Of 30 bubbles this pops 0 to 24 and leaves five; the tap on number 25 below then leaves
        // four.
        for (int i = 0; i < n - 5; ++i) tapBubble(i);
        // The wait gives a wrongly offered skip time to appear before its absence is checked.
        w.runFor(0.5);
        EXPECT_FALSE(w.shown("SkipPop")) << "five left";
        tapBubble(n - 5);
        w.runFor(0.5);
        EXPECT_TRUE(w.shown("SkipPop")) << "four left";
        EXPECT_EQ(ticked(), 1) << "the skip is offered, the step goes on";
    }
}

TEST_F(PopItFixture, WithFiveBubblesOrFewerTheFirstPopOffersTheSkip) {
    open(2);
    // Goes from the last bubble down, so removing one does not shift the index of those still to
    // be removed.
    for (int i = count() - 1; i >= 5; --i) destroy(bubble(i));
    w.step();
    ASSERT_EQ(count(), 5);
    finishSpray();
    // One pop out of five leaves four, so the very first pop already reaches the point where the
    // skip is offered.
    tapBubble(2);
    w.runFor(0.5);
    EXPECT_TRUE(w.shown("SkipPop"));
}

TEST_F(PopItFixture, TheSkipEndsThePoppingOnceAndTheRestStayUnpopped) {
    open(6);
    finishSpray();
    // Pops in order until the skip is there instead of working out the number; the extra steps
    // give it time to appear before the next tap.
    for (int i = 0; !w.shown("SkipPop"); ++i) {
        tapBubble(i);
        w.step(20);
    }
    const int before = popit->popCounter;
    w.tap(w.object("SkipPop"));
    w.runFor(0.5);
    // The first tick came from the spray and the second from the skip.
    EXPECT_EQ(ticked(), 2);
    EXPECT_TRUE(w.shown("AddOns"));
    EXPECT_FALSE(w.shown("SkipPop"));
    tapBubble(count() - 1);
    EXPECT_FALSE(popped(count() - 1)) << "the bubbles left are out of play";
    EXPECT_EQ(popit->popCounter, before);
    popit->OnClickSkipPopButton();  // a second press changes nothing
    EXPECT_EQ(ticked(), 2);
}

TEST_F(PopItFixture, TheLastPopEndsThePoppingOnce) {
    open(8);
    finishSpray();
    const int n = count();
    for (int i = 0; i < n - 1; ++i) tapBubble(i);
    EXPECT_EQ(ticked(), 1) << "one bubble left: still popping";
    EXPECT_FALSE(w.shown("AddOns"));
    tapBubble(n - 1);
    w.runFor(0.5);
    EXPECT_EQ(ticked(), 2) << "nothing left to pop";
    EXPECT_TRUE(w.shown("AddOns"));
    // The skip was offered when four were left, so ending by the last pop has to take it away too.
    EXPECT_FALSE(w.shown("SkipPop"));
    popit->OnClickSkipPopButton();  // a skip pressed in the same moment changes nothing
    EXPECT_EQ(ticked(), 2);
}
