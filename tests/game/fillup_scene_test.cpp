#include <gtest/gtest.h>

#include "ButtonLayout.h"
#include "GameWorld.h"
#include "content/decor/GestureHint.h"
#include "engine/fx/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/PointerEvents.h"
#include "game/scenes/FillUp.h"
#include "game/scenes/PhoneCase.h"
#include "game/shell/GameManager.h"
#include "game/shell/UiManager.h"
#include "game/tools/Injection.h"

using namespace cs;
using cs::testing::GameWorld;

namespace {

bool sameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The fill-up scene for a chosen phone, and the player's hand on the syringe.
struct FillUpFixture : ::testing::Test {
    GameWorld w;
    FillUp* fill = nullptr;

    void open(int phone) {
        GameManager::Instance(w.engine()).selectedMode = 3;
        GameManager::Instance(w.engine()).selectedPhone = phone;
        w.load("FillUp");
        w.step(2);
        fill = findFirst<FillUp>(w.engine());
        ASSERT_NE(fill, nullptr);
    }

    int cellCount() { return fill->cells()->childCount(); }
    Object& cell(int i) { return fill->cells()->child(i); }
    Image& fillOf(int i) { return *cell(i).child(0).get<Image>(); }
    Object& syringe() { return *fill->injection; }
    Injection& injection() { return *syringe().get<Injection>(); }
    bool working() { return syringe().get<Animator>()->enabled() && fill->injectionPar->isPlaying(); }

    void chooseColour(int n) {
        w.tap(w.object("FillColour" + std::to_string(n)));
        w.step(20);  // the syringe's pop-in
    }
    // Picks the syringe up by its barrel and brings the needle over `target`; the finger stays down.
    void holdOver(Object& target) {
        Vec2 grip = w.screenOf(syringe());
        w.press(grip);
        w.step();
        Vec2 needle = w.screenOf(*syringe().find("Needle"));
        w.moveTo(grip + (w.screenOf(target) - needle));
        w.step();
    }
    void moveNeedleTo(Object& target) { moveNeedleTo(w.screenOf(target)); }
    void moveNeedleTo(Vec2 screen) {
        Vec2 needle = w.screenOf(*syringe().find("Needle"));
        Vec2 finger = w.screenOf(syringe()) + (screen - needle);
        w.moveTo(finger);
        w.step();
    }
    void letGo() {
        w.release(w.screenOf(syringe()));
        w.step();
    }
    // Holds the needle on a cell until it is full (about two seconds), then lets go.
    void fillCell(int i) {
        holdOver(cell(i));
        ASSERT_TRUE(w.runUntil([&] { return fillOf(i).fillAmount >= 1; }, 4));
        letGo();
    }
};

}  // namespace

TEST_F(FillUpFixture, OnlyTheCustomersCaseIsShownWithItsEmptyCells) {
    struct Case { int phone; int shown; };
    for (Case c : {Case{0, 0}, Case{9, 9}, Case{12, 0}}) {
        SCOPED_TRACE(c.phone);
        open(c.phone);
        for (int p = 0; p < FillUp::kPhones; ++p)
            EXPECT_EQ(fill->phoneCases[static_cast<size_t>(p)]->visibleInTree(), p == c.shown) << "phone " << p;
        EXPECT_EQ(fill->completePhone.get(), fill->phoneCases[static_cast<size_t>(c.shown)].get());
        EXPECT_EQ(fill->stickersLayer.get(), fill->completePhone->get<PhoneCase>()->stickerLayer.get());
        ASSERT_GE(cellCount(), 8);
        for (int i = 0; i < cellCount(); ++i) {
            EXPECT_EQ(cell(i).tag, Injection::kCellTag);
            EXPECT_EQ(fillOf(i).fillAmount, 0);
            EXPECT_TRUE(cell(i).get<FlatBox>()->enabled());
        }
        EXPECT_FALSE(syringe().visibleInTree()) << "no syringe before a colour";
        EXPECT_TRUE(w.shown("FillColours"));
        EXPECT_FALSE(w.shown("SkipFill"));
        EXPECT_EQ(fill->topBarToolStatus.size(), 2u) << "the fill and the tick button";
        EXPECT_EQ(w.object("StepPrompt").get<Text>()->text, "Pick a colour!");
    }
}

TEST_F(FillUpFixture, AColourLoadsTheSyringeAndAnotherReplacesItAtOnce) {
    open(3);
    chooseColour(2);
    EXPECT_TRUE(syringe().visibleInTree());
    EXPECT_EQ(fill->selColor, 2);
    EXPECT_TRUE(sameColor(fill->injInnerFill->color, fill->colors[2]));
    EXPECT_TRUE(sameColor(fill->injectionPar->particleColor, fill->colors[2]));
    w.runFor(content::GestureHint::kBackAfter + 0.1);  // the hand comes back a moment after the tap
    EXPECT_TRUE(w.object("DragHint").get<content::GestureHint>()->showing()) << "the hint hand shows the next gesture";
    EXPECT_EQ(w.object("DragHint").get<content::GestureHint>()->target.get(), &syringe());
    fill->SelectInjectionColor(4);
    EXPECT_TRUE(sameColor(fill->injInnerFill->color, fill->colors[4]));
    EXPECT_TRUE(sameColor(fill->injectionPar->particleColor, fill->colors[4]));
    for (int bad : {-1, FillUp::kColors, 99}) {
        fill->SelectInjectionColor(bad);
        EXPECT_TRUE(w.log().contains("Fill colour " + std::to_string(bad) + " does not exist"));
    }
    EXPECT_EQ(fill->selColor, 4) << "a colour outside the grid changes nothing";
}

TEST_F(FillUpFixture, ATouchColoursTheCellAndItFillsOnlyWhileTheSyringeStays) {
    open(1);
    chooseColour(1);
    EXPECT_EQ(fill->progressBar->fillAmount, 0) << "the bar starts empty";
    holdOver(cell(0));
    w.step(20);
    EXPECT_TRUE(sameColor(fillOf(0).color, fill->colors[1]));
    const float early = fillOf(0).fillAmount;
    EXPECT_GT(early, 0);
    EXPECT_TRUE(working()) << "plunger and drops while filling";
    EXPECT_FALSE(w.object("DragHint").get<content::GestureHint>()->showing()) << "out of the way while the player fills";
    w.step(20);
    const float later = fillOf(0).fillAmount;
    EXPECT_GT(later, early) << "holding still fills";
    EXPECT_GT(fill->progressBar->fillAmount, 0);

    // Off the cell, beside the case: nothing fills and the syringe rests.
    moveNeedleTo(w.screenOfCanvas({-250, 100}));
    w.step(2);
    const float left = fillOf(0).fillAmount;
    w.step(40);
    EXPECT_EQ(fillOf(0).fillAmount, left);
    EXPECT_FALSE(working());
    EXPECT_LT(left, 0.9f);
    for (int i = 1; i < cellCount(); ++i) EXPECT_EQ(fillOf(i).fillAmount, 0) << "cell " << i;

    // Back on it: the fill goes on from where it was.
    moveNeedleTo(cell(0));
    w.step(5);
    EXPECT_GT(fillOf(0).fillAmount, left);
    EXPECT_TRUE(working());
    letGo();
    EXPECT_FALSE(working()) << "letting go stops the plunger and the drops";
}

TEST_F(FillUpFixture, ACellNineTenthsFullCompletesAndIsReportedOnce) {
    open(2);
    chooseColour(0);
    // Ninety steps on an empty cell leave it just under nine-tenths; the ninety-first fills it.
    // The needle is put on the cell by hand, so that only these steps count.
    Injection& syr = injection();
    syringe().setPosition(syringe().position() + (cell(0).position() - syringe().find("Needle")->position()));
    syr.onOverlapBegin(cell(0));
    EXPECT_TRUE(sameColor(fillOf(0).color, fill->colors[0]));
    for (int i = 0; i < 90; ++i) syr.onOverlapStay(cell(0));
    EXPECT_LT(fillOf(0).fillAmount, 0.9f);
    EXPECT_EQ(fill->fillCounter, 0);
    syr.onOverlapStay(cell(0));
    EXPECT_EQ(fillOf(0).fillAmount, 1);
    EXPECT_FALSE(cell(0).get<FlatBox>()->enabled());
    EXPECT_EQ(fill->fillCounter, 1);

    // Held on the full cell, and touched again with another colour: no more reports, no recolour.
    holdOver(cell(0));
    w.step(60);
    letGo();
    chooseColour(5);
    holdOver(cell(0));
    w.step(30);
    letGo();
    EXPECT_EQ(fill->fillCounter, 1);
    EXPECT_TRUE(sameColor(fillOf(0).color, fill->colors[0]));
    EXPECT_EQ(fillOf(0).fillAmount, 1);
    EXPECT_TRUE(w.shown("SkipFill")) << "the skip shows once a cell is full";
    EXPECT_EQ(fill->toolsCounter, 0);
}

TEST_F(FillUpFixture, EachCellTakesTheColourChosenWhenTheSyringeReachesIt) {
    open(4);
    chooseColour(2);
    fillCell(0);
    // A cell left half full in colour 2 ...
    holdOver(cell(2));
    w.step(40);
    letGo();
    const float half = fillOf(2).fillAmount;
    chooseColour(4);
    fillCell(1);
    EXPECT_TRUE(sameColor(fillOf(0).color, fill->colors[2]));
    EXPECT_TRUE(sameColor(fillOf(1).color, fill->colors[4]));
    EXPECT_EQ(fill->fillCounter, 2) << "one report per full cell";
    // ... takes the new colour when touched again and keeps its level.
    holdOver(cell(2));
    EXPECT_TRUE(sameColor(fillOf(2).color, fill->colors[4]));
    EXPECT_GE(fillOf(2).fillAmount, half);
    EXPECT_LT(fillOf(2).fillAmount, half + 0.05f);
    letGo();
}

// The player goes straight back to the cell they were filling after changing the colour, with no
// other cell touched in between, and does it twice: each time the cell takes the new colour,
// keeps its level and goes on filling; full, it is reported once.
TEST_F(FillUpFixture, BackOnTheSameCellAfterAColourChangeItTakesTheNewColour) {
    open(4);
    float level = 0;
    for (int colour : {2, 4, 1}) {
        SCOPED_TRACE(colour);
        chooseColour(colour);
        holdOver(cell(3));
        EXPECT_TRUE(sameColor(fillOf(3).color, fill->colors[static_cast<size_t>(colour)]));
        EXPECT_GE(fillOf(3).fillAmount, level) << "the level it had";
        w.step(25);
        EXPECT_GT(fillOf(3).fillAmount, level) << "and it goes on filling";
        level = fillOf(3).fillAmount;
        letGo();
    }
    ASSERT_LT(level, 1.f);
    holdOver(cell(3));
    ASSERT_TRUE(w.runUntil([&] { return fillOf(3).fillAmount >= 1; }, 4));
    letGo();
    EXPECT_TRUE(sameColor(fillOf(3).color, fill->colors[1]));
    EXPECT_EQ(fill->fillCounter, 1);
    for (int i = 0; i < cellCount(); ++i) {
        if (i == 3) continue;
        EXPECT_EQ(fillOf(i).fillAmount, 0) << "cell " << i;
    }
}

// The cells' touch areas are a finger wide and overlap their neighbours'; the needle fills the
// cell whose shape is nearest, and only that one.
TEST_F(FillUpFixture, TheNeedleFillsTheNearestCellWhereTouchAreasMeet) {
    open(0);  // hearts in rows, a little apart
    chooseColour(3);
    Object& left = cell(0);
    Object& right = cell(1);
    const Vec2 a = w.screenOf(left), b = w.screenOf(right);
    ASSERT_NEAR(a.y, b.y, 0.5f) << "neighbours in a row";
    auto area = [&](Object& c) {  // the box's sides on screen, along the cell's own axes
        const FlatBox& box = *c.get<FlatBox>();
        auto at = [&](float x, float y) { return w.screenOfWorld(c.localToWorld(box.center + Vec3{x, y, 0})); };
        return Vec2{(at(box.size.x / 2, 0) - at(-box.size.x / 2, 0)).length(), (at(0, box.size.y / 2) - at(0, -box.size.y / 2)).length()};
    };
    const float reference = w.screenOfCanvas({0, 100}).y - w.screenOfCanvas({0, 0}).y;  // pixels per 100 units
    EXPECT_GE(area(left).x, 0.88f * reference - 0.5f) << "a finger wide";
    EXPECT_GE(area(left).y, 0.88f * reference - 0.5f);
    ASSERT_GT(area(left).x, b.x - a.x) << "wider than the step between neighbours, so the areas overlap";

    // Left of the middle: only the left cell fills, though the right one's area reaches there.
    holdOver(left);
    moveNeedleTo(a + (b - a) * 0.35f);  // clear of the middle by more than the syringe's wobble
    w.step(30);
    EXPECT_GT(fillOf(0).fillAmount, 0);
    EXPECT_EQ(fillOf(1).fillAmount, 0);
    EXPECT_EQ(injection().filling(), &left);
    // Right of the middle: only the right one fills, in the colour of the moment.
    letGo();
    chooseColour(5);
    holdOver(right);
    moveNeedleTo(a + (b - a) * 0.65f);
    w.step(30);
    const float leftLevel = fillOf(0).fillAmount;
    EXPECT_GT(fillOf(1).fillAmount, 0);
    EXPECT_TRUE(sameColor(fillOf(1).color, fill->colors[5]));
    EXPECT_TRUE(sameColor(fillOf(0).color, fill->colors[3])) << "the left cell keeps its colour";
    w.step(10);
    EXPECT_EQ(fillOf(0).fillAmount, leftLevel);
    letGo();

    // Above a heart, off its shape but inside its area, with nothing nearer: it fills.
    holdOver(right);
    moveNeedleTo(w.screenOfWorld(right.localToWorld({0, 45, 0})));
    w.step(40);
    EXPECT_GT(fillOf(1).fillAmount, 0.25f);
    EXPECT_EQ(injection().filling(), &right);
    letGo();
}

TEST_F(FillUpFixture, ReleaseSnapsTheSyringeBackToWhereItWasPickedUp) {
    open(5);
    chooseColour(3);
    const Vec2 rest = syringe().anchorOffset();
    holdOver(cell(0));
    w.step(10);
    EXPECT_NE(syringe().anchorOffset(), rest);
    letGo();
    EXPECT_EQ(syringe().anchorOffset(), rest);
    EXPECT_EQ(syringe().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(syringe().parent()->localScale(), (Vec3{1, 1, 1}));

    // Not draggable: a drag does not move it, a release leaves it, and it still stops working.
    holdOver(cell(1));
    w.step(3);
    injection().is_draggable = false;
    ASSERT_TRUE(working());
    const Vec2 held = syringe().anchorOffset();
    w.moveTo(w.screenOf(syringe()) + Vec2{-60, 40});
    w.step();
    EXPECT_EQ(syringe().anchorOffset(), held);
    // The release itself, before the syringe (still on the cell) touches it again.
    PointerEvent up;
    injection().onRelease(up);
    EXPECT_EQ(syringe().anchorOffset(), held);
    EXPECT_FALSE(working());
    letGo();
    EXPECT_EQ(syringe().anchorOffset(), held);
}

TEST_F(FillUpFixture, TheLastCellEndsTheStepAndTheCaseKeepsItsColoursInTheWinDialogue) {
    open(0);
    chooseColour(6);
    const int last = cellCount() - 1;
    // Every other cell reported: nothing visible changes yet.
    for (int i = 0; i < last; ++i) fill->FillCall();
    EXPECT_TRUE(w.shown("FillColours"));
    EXPECT_FALSE(fill->allAddOns->visibleInTree());
    EXPECT_EQ(fill->toolsCounter, 0);
    EXPECT_TRUE(injection().is_draggable);

    fillCell(last);
    EXPECT_EQ(fill->toolsCounter, 1) << "exactly one box";
    EXPECT_FALSE(w.shown("FillColours"));
    EXPECT_FALSE(w.shown("SkipFill"));
    EXPECT_TRUE(fill->allAddOns->visibleInTree());
    EXPECT_FALSE(injection().is_draggable);
    EXPECT_FALSE(syringe().get<Image>()->takesPointer);
    for (int i = 0; i < cellCount(); ++i) EXPECT_FALSE(cell(i).get<Image>()->takesPointer) << "cell " << i;
    w.runFor(1.1);
    EXPECT_FALSE(syringe().visibleSelf());
    EXPECT_NEAR(syringe().position().x, 15, 1e-3);

    fill->StartWinRoutine();
    w.step(5);
    EXPECT_EQ(fill->completePhone->parent(), fill->ui_manager->winDialogue.get());
    EXPECT_TRUE(sameColor(fillOf(last).color, fill->colors[6]));
    EXPECT_EQ(fillOf(last).fillAmount, 1);
    EXPECT_TRUE(fillOf(last).object().visibleInTree());
}

TEST_F(FillUpFixture, TheSkipTicksTheFillBoxOnceAndOpensTheAddOns) {
    open(7);
    chooseColour(1);
    fillCell(0);
    ASSERT_TRUE(w.shown("SkipFill"));
    w.step(20);  // its pop-in
    cs::testing::ButtonLayout layout{w};
    EXPECT_EQ(layout.collisions(), std::vector<std::string>{}) << "the skip beside the grid and the syringe";
    w.tap(w.object("SkipFill"));
    w.step(2);
    EXPECT_EQ(fill->toolsCounter, 1);
    EXPECT_FALSE(w.shown("FillColours"));
    EXPECT_TRUE(fill->allAddOns->visibleInTree());
    for (int i = 0; i < cellCount(); ++i) EXPECT_FALSE(cell(i).get<Image>()->takesPointer) << "cell " << i;
    // The syringe is put away with the step: it fills nothing more.
    EXPECT_FALSE(injection().is_draggable);
    w.runFor(1.1);
    EXPECT_FALSE(syringe().visibleSelf());
    fill->OnClickSkipPopButton();  // a second press changes nothing
    EXPECT_EQ(fill->toolsCounter, 1);
    EXPECT_EQ(fill->fillCounter, 1);
    EXPECT_EQ(fillOf(0).fillAmount, 1) << "the filled cell stays for the add-ons";
}
