// The hint hand shows each step's first gesture itself. A drag: it presses on the step's tool
// and drags over the case, then lifts and comes round again; it keeps out of the way while the
// player's finger is down. A tap: it taps the button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "GameWorld.h"
#include "content/decor/GestureHint.h"
#include "engine/ui/Graphics.h"
#include "game/ads/AdsController.h"
#include "game/scenes/PaintScene.h"
#include "game/shell/GameManager.h"
#include "game/tools/PaintTool.h"

using namespace cs;
using cs::content::GestureHint;
using cs::testing::GameWorld;

namespace {

// A tool's painting child finishes as the player's painting would finish it.
void finishPainting(GameWorld& w, const char* tool) { w.object(tool).child(0).get<PaintTool>()->ToolWorkingCompleted(); }

struct DragStep {
    const char* name;
    int mode;
    const char* scene;
    std::function<void(GameWorld&)> reach;  // from the scene's start to the step
    const char* tool;                        // what the hand presses on
    const char* hand;                        // the hint's object
    friend void PrintTo(const DragStep& s, std::ostream* out) { *out << s.name; }
};

const DragStep kSteps[] = {
    {"spray glue", 0, "Spray", [](GameWorld& w) { w.runFor(0.6); }, "GlueBottle", "DragHint"},
    {"spray colour", 0, "Spray",
     [](GameWorld& w) {
         w.runFor(0.6);
         finishPainting(w, "GlueBottle");
         w.runFor(0.6);
         w.tap(w.object("SprayColour1"));
         w.runFor(GestureHint::kBackAfter + 0.1);  // the hand keeps away a moment after a tap
     },
     "SprayCan", "DragHint"},
    {"hair dryer", 0, "Spray",
     [](GameWorld& w) {
         w.runFor(0.6);
         finishPainting(w, "GlueBottle");
         w.runFor(0.6);
         finishPainting(w, "SprayCan");
         w.runFor(0.6);
     },
     "HairDryer", "DragHint"},
    {"acrylic brush", 1, "Acrylic", [](GameWorld& w) { w.runFor(0.6); w.tap(w.object("AcrylicColour2")); w.runFor(2.8); }, "Brush", "DragHint"},
    {"glitter", 1, "Acrylic",
     [](GameWorld& w) {
         w.runFor(0.6);
         w.tap(w.object("AcrylicColour2"));
         w.runFor(2.8);
         finishPainting(w, "Brush");
         w.runFor(0.5);
         w.tap(w.object("GlitterColour1"));
         w.runFor(0.5);
     },
     "GlitterBottle", "DragHint"},
    {"pop-it spray", 2, "Popit", [](GameWorld& w) { w.runFor(0.6); }, "SprayCan", "DragHint"},
    {"syringe", 3, "FillUp", [](GameWorld& w) { w.runFor(0.3); w.tap(w.object("FillColour2")); w.runFor(0.5); }, "Syringe", "DragHint"},
};

bool inside(const Object& o, Vec3 world) { return o.localRect().contains(o.worldToLocal(world).xy()); }

}  // namespace

class HintHand : public ::testing::TestWithParam<DragStep> {
protected:
    GameWorld w;
};

TEST_P(HintHand, PressesOnTheToolAndDragsOverTheCaseUntilThePlayerTakesOver) {
    const DragStep& s = GetParam();
    GameManager::Instance(w.engine()).selectedMode = s.mode;
    GameManager::Instance(w.engine()).selectedPhone = 4;
    Scene& keep = w.engine().scenes().kept();
    keep.live = true;
    keep.create("AdsObject").add<AdsController>().isTestAds = true;
    w.load(s.scene);
    w.step(2);
    s.reach(w);
    Object& hand = w.object(s.hand);
    Object& tool = w.object(s.tool);
    Object& holder = w.object("CompletePhone");
    ASSERT_TRUE(hand.visibleInTree()) << "the scene shows the hint in this step";
    ASSERT_TRUE(tool.visibleInTree());
    ASSERT_NE(hand.get<GestureHint>(), nullptr);
    ASSERT_NE(hand.get<FadeGroup>(), nullptr);
    GestureHint& hint = *hand.get<GestureHint>();
    const FadeGroup& fade = *hand.get<FadeGroup>();

    // One round and a little more, frame by frame.
    bool pressedOnTool = false, lifted = false;
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
    const Rect body = holder.localRect();
    for (int frame = 0; frame < static_cast<int>((GestureHint::kRound + 0.5f) * 60); ++frame) {
        w.step();
        const bool pressed = hand.localScale().x < 0.95f && fade.alpha > 0.9f;
        const Vec3 tip = hint.fingertip();
        if (pressed && inside(tool, tip)) pressedOnTool = true;
        if (pressed && pressedOnTool && inside(holder, tip)) {
            const Vec2 p = holder.worldToLocal(tip).xy();
            left = std::min(left, p.x), right = std::max(right, p.x), low = std::min(low, p.y), high = std::max(high, p.y);
        }
        if (pressedOnTool && fade.alpha < 0.05f) lifted = true;
    }
    EXPECT_TRUE(pressedOnTool) << "the hand presses on the tool";
    EXPECT_GT(right - left, 0.4f * body.w) << "and drags it across the case";
    EXPECT_GT(high - low, 0.4f * body.h) << "and down over it";
    EXPECT_TRUE(lifted) << "then lifts, to come round again";

    // The player's finger is down (beside the case): the hand steps aside, and comes back a
    // moment after the finger is lifted.
    const Vec2 beside = w.screenOfCanvas({-300, -560});
    w.runUntil([&] { return fade.alpha > 0.9f; }, GestureHint::kRound);
    w.press(beside);
    w.runFor(0.3);
    EXPECT_LT(fade.alpha, 0.05f);
    w.release(beside);
    w.runFor(0.6);
    EXPECT_LT(fade.alpha, 0.05f) << "not at once";
    EXPECT_TRUE(w.runUntil([&] { return fade.alpha > 0.9f; }, 2.5)) << "but soon";
}

INSTANTIATE_TEST_SUITE_P(EveryDrag, HintHand, ::testing::ValuesIn(kSteps), [](const ::testing::TestParamInfo<DragStep>& p) {
    std::string n = p.param.name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

// A step whose first gesture is a tap: the hand comes to the button and presses on it, twice a
// round, then lifts.
struct TapStep {
    const char* name;
    int mode;
    const char* scene;
    std::function<void(GameWorld&)> reach;
    const char* button;
    friend void PrintTo(const TapStep& s, std::ostream* out) { *out << s.name; }
};

const TapStep kTaps[] = {
    {"acrylic colour", 1, "Acrylic", [](GameWorld& w) { w.runFor(0.6); }, "AcrylicColour2"},
    {"marble pattern", 4, "Marble", [](GameWorld& w) { w.runFor(0.3); }, "Marble1"},
    {"spray colour", 0, "Spray", [](GameWorld& w) { w.runFor(0.6); finishPainting(w, "GlueBottle"); w.runFor(0.6); }, "SprayColour2"},
    {"fill colour", 3, "FillUp", [](GameWorld& w) { w.runFor(0.3); }, "FillColour2"},
};

class TapHint : public ::testing::TestWithParam<TapStep> {
protected:
    GameWorld w;
};

TEST_P(TapHint, PressesOnTheButtonTwiceARound) {
    const TapStep& s = GetParam();
    GameManager::Instance(w.engine()).selectedMode = s.mode;
    w.load(s.scene);
    w.step(2);
    s.reach(w);
    Object& hand = w.object("DragHint");
    Object& button = w.object(s.button);
    GestureHint& hint = *hand.get<GestureHint>();
    const FadeGroup& fade = *hand.get<FadeGroup>();
    // From the rest at the end of a round, one whole round.
    ASSERT_TRUE(w.runUntil([&] { return fade.alpha > 0.9f; }, 3));
    ASSERT_TRUE(w.runUntil([&] { return fade.alpha < 0.05f; }, 3));
    int presses = 0;
    bool down = false, lifted = false;
    for (int frame = 0; frame < static_cast<int>(GestureHint::kTapRound * 60); ++frame) {
        w.step();
        const bool pressed = hand.localScale().x < 0.95f && fade.alpha > 0.9f && inside(button, hint.fingertip());
        if (pressed && !down) ++presses;
        down = pressed;
        if (presses > 0 && fade.alpha < 0.05f) lifted = true;
    }
    EXPECT_EQ(presses, 2) << "the hand taps the button twice";
    EXPECT_TRUE(lifted);
    GameManager::Instance(w.engine()).selectedMode = 0;
}

INSTANTIATE_TEST_SUITE_P(EveryTap, TapHint, ::testing::ValuesIn(kTaps), [](const ::testing::TestParamInfo<TapStep>& p) {
    std::string n = p.param.name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});
