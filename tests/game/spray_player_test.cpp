// The spray mode played as a player plays it: presses, drags and taps on what is on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ButtonLayout.h"
#include "GameWorld.h"
#include "content/cases/PhoneModels.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/SprayScene.h"
#include "game/shell/GameManager.h"
#include "game/tools/DryerDrag.h"
#include "game/tools/HandTextureController.h"
#include "game/tools/PaintTool.h"
#include "game/tools/ToolController.h"
#include "sdk/paint/PaintCanvas.h"

using namespace cs;
using cs::testing::ButtonLayout;
using cs::testing::GameWorld;

namespace {

struct SprayPlayer : ::testing::Test {
    GameWorld w;
    SprayScene* spray = nullptr;

    void SetUp() override {
        GameManager::Instance(w.engine()).selectedMode = 0;
        GameManager::Instance(w.engine()).selectedPhone = 2;
        Scene& keep = w.engine().scenes().kept();
        keep.live = true;
        keep.create("AdsObject").add<AdsController>().isTestAds = true;
        w.load("Spray");
        w.step(2);
        spray = findFirst<SprayScene>(w.engine());
        ASSERT_NE(spray, nullptr);
    }

    Object& phoneCase() { return w.object("PhoneCase"); }
    paint::PaintCanvas& canvas(const char* layer = "PhoneCase") { return *w.object(layer).get<paint::PaintCanvas>(); }
    float bar() { return spray->progressBar->fillAmount; }
    PaintTool& paintOf(const char* tool) { return *w.object(tool).child(0).get<PaintTool>(); }
    // The pixels of the paint canvas, or of the marker's ink ("InkLayer").
    std::vector<Color32> pixels(const char* layer = "PhoneCase") {
        const Texture& t = *canvas(layer).canvas();
        std::vector<Color32> out;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) out.push_back(t.get(x, y));
        return out;
    }
    int changedSince(const std::vector<Color32>& before, const char* layer = "PhoneCase") {
        std::vector<Color32> now = pixels(layer);
        int n = 0;
        for (size_t i = 0; i < now.size(); ++i) n += !(now[i] == before[i]);
        return n;
    }

    // The case's corners on the screen, and a point on it from (0, 0) top-left to (1, 1).
    Vec2 onCase(float u, float v) {
        Object& c = phoneCase();
        Vec2 size = c.rectSize();
        Vec2 scale = c.worldScale();
        Vec3 centre = c.position();
        float halfW = size.x * scale.x / 2, halfH = size.y * scale.y / 2;  // world units
        return w.screenOfWorld({centre.x - halfW + 2 * halfW * u, centre.y + halfH - 2 * halfH * v, 0});
    }
    // Paints the case in rows with a finger held down from a press on the case until the tool
    // has done its work (or the rows reach `downTo`, 0 the top of the case to 1 its foot);
    // returns at that frame, with the finger still down when `keepHolding`.
    void paintCase(const char* tool, bool keepHolding = false, float downTo = 1) {
        PaintTool& paint = paintOf(tool);
        const Vec2 belowTip{0, -40};
        w.press(onCase(0.02f, 0.02f) + belowTip);
        w.step();
        bool right = true;
        for (float v = 0.03f; v < downTo && !paint.completed(); v += 0.04f) {
            for (int i = 0; i <= 12 && !paint.completed(); ++i) {
                float u = right ? static_cast<float>(i) / 12.f : 1 - static_cast<float>(i) / 12.f;
                w.moveTo(onCase(u, v) + belowTip);
                w.step();
            }
            right = !right;
        }
        if (!keepHolding) {
            w.release(onCase(0.5f, 0.5f));
            w.step();
        }
    }
    // Holds the dryer over the case until it is dry, or for at most `frames` frames.
    void dryCase(int frames = 200) {
        Object& dryer = w.object("HairDryer");
        w.press(w.screenOf(dryer));
        w.step();
        Vec2 middle = w.screenOf(phoneCase());
        for (int f = 0; f < frames && dryer.get<DryerDrag>()->is_draggable; ++f) {
            w.moveTo(middle + Vec2{static_cast<float>(f % 20) - 10, 0});
            w.step();
        }
        w.release(middle);
        w.step();
    }
};

}  // namespace

TEST_F(SprayPlayer, EachStepsBarStartsEmptyAndIsFullWhenTheStepIsDone) {
    w.runFor(0.6);
    ASSERT_TRUE(spray->glueTool->get<ToolController>()->isDraggable);
    // The player picks the bottle up and holds it off the case: nothing is painted yet.
    w.press(w.screenOf(w.object("GlueBottle")));
    w.runFor(0.6);
    EXPECT_FLOAT_EQ(bar(), 0) << "glue: the bar opens empty, not with the pixels that already match";
    w.release(w.screenOf(w.object("GlueBottle")));
    w.step();

    paintCase("GlueBottle");
    ASSERT_TRUE(paintOf("GlueBottle").completed());
    EXPECT_FLOAT_EQ(bar(), 1);

    w.runFor(0.3);
    EXPECT_FLOAT_EQ(bar(), 0) << "spray: the glue's full bar is gone while the can comes in";
    w.runFor(0.3);
    w.tap(w.object("SprayColour2"));
    w.press(w.screenOf(w.object("SprayCan")));
    w.runFor(0.6);
    EXPECT_FLOAT_EQ(bar(), 0) << "spray: nothing sprayed yet";
    w.release(w.screenOf(w.object("SprayCan")));
    w.step();
    paintCase("SprayCan");
    ASSERT_TRUE(paintOf("SprayCan").completed());
    EXPECT_FLOAT_EQ(bar(), 1);

    w.runFor(0.3);
    EXPECT_FLOAT_EQ(bar(), 0) << "dryer: the bar opens empty while the dryer comes in";
    w.runFor(0.3);
    dryCase();
    EXPECT_FLOAT_EQ(bar(), 1);
    EXPECT_TRUE(spray->allAddOns->visibleSelf());
}

// The player puts a tool down halfway through its step and picks it up again, twice: the bar
// keeps what was done, and the step ends when the rest is done, not later.
TEST_F(SprayPlayer, AToolPutDownHalfwayAndPickedUpAgainKeepsTheBarsProgress) {
    w.runFor(0.6);
    paintCase("GlueBottle", false, 0.45f);
    w.runFor(0.6);
    const float half = bar();
    ASSERT_GT(half, 0.2f);
    ASSERT_LT(half, 0.9f);
    // Picked up and held off the case past a comparison: nothing is lost (the rows painted since
    // the last comparison come in now), and the second time nothing changes.
    float shown = -1;
    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again);
        w.press(w.screenOf(w.object("GlueBottle")));
        w.runFor(0.6);
        EXPECT_TRUE(paintOf("GlueBottle").isSelected) << "picked up";
        EXPECT_GE(bar(), half);
        if (again == 1) {
            EXPECT_FLOAT_EQ(bar(), shown);
        }
        shown = bar();
        w.release(w.screenOf(w.object("GlueBottle")));
        w.runFor(0.6);
        EXPECT_FLOAT_EQ(bar(), shown);
    }
    EXPECT_LT(shown, 1.f);
    paintCase("GlueBottle");
    ASSERT_TRUE(paintOf("GlueBottle").completed());
    EXPECT_FLOAT_EQ(bar(), 1);

    w.runFor(0.6);
    paintCase("SprayCan");
    ASSERT_TRUE(paintOf("SprayCan").completed());
    w.runFor(0.6);
    dryCase(50);
    const float dried = bar();
    ASSERT_GT(dried, 0.3f);
    ASSERT_LT(dried, 0.7f);
    Object& dryer = w.object("HairDryer");
    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again);
        w.runFor(0.6);  // it jumps back to where it was picked up
        w.press(w.screenOf(dryer));
        w.step(5);
        EXPECT_TRUE(dryer.get<DryerDrag>()->toolSound->isPlaying()) << "picked up: it hums";
        EXPECT_FLOAT_EQ(bar(), dried) << "held beside the case it dries nothing";
        w.release(w.screenOf(dryer));
        w.step();
    }
    w.runFor(0.6);
    dryCase(60);
    EXPECT_FLOAT_EQ(bar(), 1) << "about fifty more frames of the hundred";
    EXPECT_TRUE(spray->allAddOns->visibleSelf());
}

TEST_F(SprayPlayer, ToolsStayStillAndSilentUntilThePlayerPressesThem) {
    // The last tap of the scene before (an ad's close button, top right) is where the pointer rests.
    w.tapCanvas({300, 560});
    w.runFor(1);
    Object& glue = w.object("GlueBottle");
    ToolController& glueTool = *glue.get<ToolController>();
    EXPECT_FALSE(glueTool.selected);
    EXPECT_NEAR(glue.anchorOffset().x, glueTool.initialPosition.x, 1e-3) << "the bottle stays on its shelf";
    EXPECT_NEAR(glue.anchorOffset().y, glueTool.initialPosition.y, 1e-3);
    EXPECT_FALSE(paintOf("GlueBottle").isSelected);

    paintCase("GlueBottle");
    ASSERT_TRUE(paintOf("GlueBottle").completed());
    w.runFor(1);
    ToolController& can = *spray->sprayTool->get<ToolController>();
    ASSERT_TRUE(can.isDraggable);
    EXPECT_FALSE(can.selected);
    EXPECT_FALSE(can.toolSound->isPlaying()) << "no hiss before the can is touched";
    EXPECT_FALSE(spray->sprayPar->isPlaying()) << "no mist before the can is touched";
    EXPECT_FALSE(paintOf("SprayCan").isSelected);
}

TEST_F(SprayPlayer, AFingerStillDownWhenTheGlueIsDonePaintsNoColour) {
    w.runFor(0.6);
    paintCase("GlueBottle", true);
    ASSERT_TRUE(paintOf("GlueBottle").completed());
    std::vector<Color32> glued = pixels();
    // The finger stays down and wanders over the case while the can comes in and after.
    for (int f = 0; f < 90; ++f) {
        w.moveTo(onCase(0.2f + 0.6f * static_cast<float>(f % 30) / 30.f, 0.3f + 0.01f * static_cast<float>(f / 30)));
        w.step();
    }
    EXPECT_EQ(changedSince(glued), 0) << "the can paints nothing before the player picks it up";
    EXPECT_FALSE(spray->sprayTool->get<ToolController>()->selected);
    w.release(onCase(0.5f, 0.5f));
    w.step();
}

TEST_F(SprayPlayer, PickingAColourWithTheCanAtHomeOnlyChangesItsColour) {
    w.runFor(0.6);
    paintCase("GlueBottle");
    w.runFor(1);
    w.tap(w.object("SprayColour3"));
    w.step();
    PaintTool& can = paintOf("SprayCan");
    EXPECT_FALSE(can.isSelected);
    EXPECT_FALSE(can.ToolTip->visibleSelf()) << "no tip ring on the mat";
    EXPECT_FALSE(canvas().drawing()) << "nothing paints without a finger on the can";
    EXPECT_EQ(spray->sprayTool->get<Image>()->sprite, spray->sprayBottles[3]);

    // Picked up, it sprays the colour picked.
    paintCase("SprayCan");
    ASSERT_TRUE(can.completed());
    EXPECT_EQ(can.targetDrawTexture, (*spray->phoneCaseColors)[3]);
}

namespace {

// The add-on panel open on a sprayed and dried case.
struct AddOnPlayer : SprayPlayer {
    void SetUp() override {
        SprayPlayer::SetUp();
        w.runFor(0.6);
        paintOf("GlueBottle").ToolWorkingCompleted();
        w.runFor(0.6);
        paintOf("SprayCan").ToolWorkingCompleted();
        w.runFor(0.6);
        spray->DryerCompleted();
        w.step();
    }
    // Drags a grid entry onto the case and lets go; the decoration selects itself shortly after.
    Object& place(const char* entry, Vec2 offset) {
        Object& layer = w.object("StickersLayer");
        int before = layer.childCount();
        w.drag(w.screenOf(w.object(entry)), w.screenOf(phoneCase()) + offset, 0.4);
        w.runFor(0.3);
        EXPECT_EQ(layer.childCount(), before + 1) << entry;
        return layer.child(layer.childCount() - 1);
    }
    // The last box asks for an interstitial; the player closes it.
    void tick() {
        w.tap(w.object("TickButton"));
        w.step(2);
        if (w.network().showing()) w.network().closeShowingAd();
        w.runFor(1.1);
    }
    // Where an object's rectangle is on the screen (it is not turned).
    Rect onScreen(Object& o) {
        const Rect r = o.localRect();
        const Vec2 a = w.screenOfWorld(o.localToWorld({r.x, r.y, 0}));
        const Vec2 b = w.screenOfWorld(o.localToWorld({r.x + r.w, r.y + r.h, 0}));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // The placed decorations whose editing frame shows.
    std::vector<Object*> framesShown() {
        std::vector<Object*> out;
        Object& layer = w.object("StickersLayer");
        for (int i = 0; i < layer.childCount(); ++i)
            if (layer.child(i).get<HandTextureController>() && layer.child(i).child(0).visibleInTree()) out.push_back(&layer.child(i));
        return out;
    }
    // Rubs the case across, at a height from 0 (top) to 1, with whatever tool is out.
    void rub(float v = 0.4f) {
        w.press(onCase(0.3f, v));
        w.step();
        for (int i = 0; i <= 20; ++i) {
            w.moveTo(onCase(0.3f + 0.02f * static_cast<float>(i), v));
            w.step();
        }
        w.release(onCase(0.7f, v));
        w.step();
    }
};

}  // namespace

TEST_F(AddOnPlayer, EveryButtonOfTheAddOnPanelCanBeTappedOnItsOwn) {
    ButtonLayout layout{w};
    for (const char* grid : {"AddOn0", "AddOn1", "AddOn2", "AddOn3"}) {
        w.tap(w.object(grid));
        EXPECT_EQ(layout.collisions(), std::vector<std::string>{}) << grid;
    }
    w.tap(w.object("AddOn2"));
    std::vector<std::string> names;
    for (Object* b : layout.visibleButtons()) names.push_back(b->name);
    for (const char* expected : {"HomeButton", "TickButton", "EraserButton", "MarkerColour0"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
}

TEST_F(AddOnPlayer, TheTickButtonPutsTheEraserAwaySoAKeyChainDragErasesNothing) {
    w.tap(w.object("AddOn2"));
    w.tap(w.object("MarkerColour1"));
    rub();
    w.tap(w.object("EraserButton"));
    ASSERT_TRUE(w.shown("Eraser"));
    std::vector<Color32> before = pixels("InkLayer");
    rub();
    ASSERT_GT(changedSince(before, "InkLayer"), 0) << "the eraser erases the ink while the player rubs with it";

    tick();
    EXPECT_FALSE(w.shown("Eraser")) << "put away with the step";
    std::vector<Color32> finished = pixels("InkLayer");
    std::vector<Color32> painted = pixels();
    place("KeyChain2", {40, 160});
    EXPECT_EQ(changedSince(finished, "InkLayer"), 0) << "the key-chain's way over the case leaves the ink as it is";
    EXPECT_EQ(changedSince(painted), 0) << "and the paint";
}

TEST_F(AddOnPlayer, AHiddenMarkerLeavesNoDotWhereThePlayerTapsNext) {
    w.tap(w.object("AddOn2"));
    w.tap(w.object("MarkerColour1"));
    std::vector<Color32> before = pixels("InkLayer");
    rub(0.4f);
    ASSERT_GT(changedSince(before, "InkLayer"), 0) << "the marker draws";
    // With a mouse the pointer wanders over the case on its way to the buttons.
    w.moveTo(onCase(0.5f, 0.75f));
    w.step(10);
    std::vector<Color32> drawn = pixels("InkLayer");
    EXPECT_EQ(changedSince(drawn, "InkLayer"), 0);

    w.tap(w.object("AddOn0"));  // the sticker grid: the marker goes away
    EXPECT_FALSE(w.shown("Marker"));
    w.tap(w.object("AddOn1"));
    w.tapScreen(onCase(0.5f, 0.2f));
    w.tap(w.object("TickButton"));
    EXPECT_EQ(changedSince(drawn, "InkLayer"), 0) << "no stray dot";
}

TEST_F(AddOnPlayer, OnlyTheStickerBeingEditedShowsItsHandlesAndATapTakesOneUpAgain) {
    Object& first = place("Sticker0", {-60, 150});
    Object& second = place("Sticker1", {50, 0});
    Object& third = place("Sticker2", {-40, -150});
    EXPECT_EQ(framesShown(), std::vector<Object*>{&third}) << "three stickers, one set of handles";

    w.tap(first.child(1));
    EXPECT_EQ(framesShown(), std::vector<Object*>{&first}) << "a tap on a placed sticker takes it up again";
    for (const char* control : {"Handle", "Delete", "Done"}) {
        const Rect r = onScreen(*first.findDeep(control));
        EXPECT_GE(std::min(r.w, r.h), 88.f) << control << " is a finger wide";
    }
    w.tap(*first.findDeep("Done"));
    EXPECT_EQ(framesShown(), std::vector<Object*>{}) << "Done puts it down";
    w.tap(second.child(1));
    EXPECT_EQ(framesShown(), std::vector<Object*>{&second});
    tick();
    EXPECT_EQ(framesShown(), std::vector<Object*>{}) << "the tick button ends the stickers' editing";
}

TEST_F(AddOnPlayer, AKeyChainHangsFromACornerOfTheCaseAtASizeThatReads) {
    tick();
    Object& charm = place("KeyChain3", {0, 0});  // dropped on the middle of the case
    const content::PhoneModel& m = content::kPhoneModels[2];
    Object& holder = *phoneCase().parent();
    auto caseRect = [&](float left, float top, float width, float height) {  // case canvas pixels, y down; screen y up
        const Vec2 a = w.screenOfWorld(holder.localToWorld({left - content::kCanvasWidth / 2.f, content::kCanvasHeight / 2.f - top, 0}));
        const Vec2 b = w.screenOfWorld(holder.localToWorld({left + width - content::kCanvasWidth / 2.f, content::kCanvasHeight / 2.f - top - height, 0}));
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    const float left = static_cast<float>(content::bodyLeft(m)), top = static_cast<float>(content::bodyTop(m));
    const Rect body = caseRect(left, top, static_cast<float>(m.width), static_cast<float>(m.height));
    const Rect camera = caseRect(left + static_cast<float>(m.cameraX), top + static_cast<float>(m.cameraY),
                                 static_cast<float>(m.cameraW), static_cast<float>(m.cameraH));
    const Rect picture = onScreen(charm.child(1));
    EXPECT_GE(picture.h, 96.f) << "the charm reads at phone size";
    const Vec2 ring{picture.x + picture.w / 2, picture.y + picture.h};  // screen y is up
    EXPECT_NEAR(ring.x, body.x + body.w, 24) << "it hangs at the case's right edge";
    EXPECT_NEAR(ring.y, body.y + body.h, 40) << "from its top corner";
    const bool overCamera = picture.x < camera.x + camera.w && camera.x < picture.x + picture.w &&
                            picture.y < camera.y + camera.h && camera.y < picture.y + picture.h;
    EXPECT_FALSE(overCamera) << "not over the camera hole";
}

TEST_F(AddOnPlayer, ASecondKeyChainLetGoInTheWinDialogueDrawsNoNewRewardAndTheCasePaysOnce) {
    tick();
    Object& first = place("KeyChain0", {-60, 120});
    Object& second = place("KeyChain1", {60, -120});
    ASSERT_TRUE(second.child(0).visibleSelf()) << "the second charm is being edited";
    auto wins = [this] { return SoundManager::live(w.engine())->levelCompleteSound->playCount(); };

    w.tap(first.child(1));  // the first charm, taken up again
    ASSERT_TRUE(first.child(0).visibleSelf());
    w.tap(*first.findDeep("Done"));
    ASSERT_TRUE(w.shown("WinDialogue"));
    int reward = spray->earnedCoins();
    EXPECT_EQ(wins(), 1);
    EXPECT_FALSE(second.child(0).visibleSelf()) << "the finished case is shown as it is, not editable";

    // The second charm's delete badge, where it was, inside the dialogue.
    w.tap(*second.findDeep("Delete"));
    w.runFor(1.6);
    EXPECT_EQ(wins(), 1) << "the win routine ran once";
    EXPECT_EQ(spray->earnedCoins(), reward);
    EXPECT_EQ(spray->earnedCoinsTxt->text, std::to_string(reward));
    EXPECT_TRUE(second.visibleSelf()) << "the charm stays on the finished case";

    int balance = GameManager::Instance(w.engine()).GetCoinsValue();
    spray->OnClickNoNeedDoubleButton();
    spray->OnClickNoNeedDoubleButton();
    spray->OnClickClaimDoubleButton();
    w.network().watchToEnd();
    w.step(3);
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), balance + reward) << "one payment per case";
}
