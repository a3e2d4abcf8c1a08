// A first-time player, given only the screen, finishes a case in each mode: every step has its
// one prompt line (in the same place in every mode, on the wall between the shelf and the mat)
// and the hint hand shows the step's first gesture on the object it starts on, taps included;
// the last step says how the case ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "QuickSteps.h"
#include "content/decor/GestureHint.h"
#include "game/scenes/PaintScene.h"
#include "game/shell/GameManager.h"
#include "game/tools/HandTextureController.h"
#include "game/tools/ToolController.h"

using namespace cs;
using cs::content::GestureHint;
using cs::testing::GameWorld;
using cs::testing::paintOf;

namespace {

using Kind = GestureHint::Kind;

// What the player does to reach a step, and what the screen then asks.
struct Checkpoint {
    std::function<void(GameWorld&)> act;
    const char* prompt;
    Kind gesture;
    const char* target;  // by name; "" with Kind::None
};

struct ModeSteps {
    const char* name;
    int mode;
    const char* scene;
    std::vector<Checkpoint> steps;
};

void nothing(GameWorld&) {}
auto tapOn(const char* name) {
    return [name](GameWorld& w) { w.tap(w.object(name)); };
}
auto toolDone(const char* tool) {
    return [tool](GameWorld& w) { paintOf(w.object(tool)).ToolWorkingCompleted(); };
}
// A grid entry dragged onto the middle of the case.
auto dropOnCase(const char* entry) {
    return [entry](GameWorld& w) {
        w.drag(w.screenOf(w.object(entry)), w.screenOf(w.object("InkLayer")), 0.4);
        w.runFor(0.15);  // the placed charm takes itself up for editing
    };
}
// The charm being edited: its Done.
Object* charmDone(GameWorld& w) {
    HandTextureController* charm = HandTextureController::currentDeco.in(w.engine()).get();
    return charm ? charm->object().findDeep("Done") : nullptr;
}

// The add-on steps, the same in every mode, to the charm's Done that ends the case.
std::vector<Checkpoint> withAddOns(std::vector<Checkpoint> own, std::function<void(GameWorld&)> toAddOns) {
    own.push_back({std::move(toAddOns), "Add stickers, then tap the tick!", Kind::Drag, "Sticker0"});
    own.push_back({tapOn("TickButton"), "Hang a key-chain on the case!", Kind::Drag, "KeyChain0"});
    own.push_back({dropOnCase("KeyChain0"), "Tap the charm's tick to finish!", Kind::Tap, "(the charm's Done)"});
    return own;
}

const ModeSteps kModes[] = {
    {"spray", 0, "Spray",
     withAddOns({{nothing, "Spread the glue!", Kind::Drag, "GlueBottle"},
                 {toolDone("GlueBottle"), "Pick a colour!", Kind::Tap, "SprayColour2"},
                 {tapOn("SprayColour1"), "Spray the colour on!", Kind::Drag, "SprayCan"},
                 {toolDone("SprayCan"), "Dry it off!", Kind::Drag, "HairDryer"}},
                [](GameWorld& w) { findFirst<SprayScene>(w.engine())->DryerCompleted(); })},
    {"acrylic", 1, "Acrylic",
     withAddOns({{nothing, "Pick a paint colour!", Kind::Tap, "AcrylicColour2"},
                 {[](GameWorld& w) { w.tap(w.object("AcrylicColour2")); w.runFor(2.5); }, "Paint the case!", Kind::Drag, "Brush"},
                 {toolDone("Brush"), "Pick a glitter!", Kind::Tap, "GlitterColour2"},
                 {tapOn("GlitterColour1"), "Sprinkle glitter, then tap Done!", Kind::Drag, "GlitterBottle"}},
                tapOn("GlitterDone"))},
    {"popit", 2, "Popit",
     withAddOns({{nothing, "Spray the colours on!", Kind::Drag, "SprayCan"},
                 {toolDone("SprayCan"), "Pop the bubbles!", Kind::Tap, "PopHint"}},
                [](GameWorld& w) { findFirst<PopIt>(w.engine())->OnClickSkipPopButton(); })},
    {"fillup", 3, "FillUp",
     withAddOns({{nothing, "Pick a colour!", Kind::Tap, "FillColour2"},
                 {tapOn("FillColour3"), "Fill every shape!", Kind::Drag, "Syringe"}},
                [](GameWorld& w) { findFirst<FillUp>(w.engine())->OnClickSkipPopButton(); })},
    {"marble", 4, "Marble",
     withAddOns({{nothing, "Pick a marble!", Kind::Tap, "Marble1"},
                 {tapOn("Marble1"), "Another one, or tap Next!", Kind::Tap, "SkipMarble"}},
                tapOn("SkipMarble"))},
};

void PrintTo(const ModeSteps& m, std::ostream* os) { *os << m.name; }

struct EveryStep : ::testing::TestWithParam<ModeSteps> {
    GameWorld w;
    void TearDown() override { GameManager::Instance(w.engine()).selectedMode = 0; }
};

}  // namespace

TEST_P(EveryStep, HasItsPromptAndTheHintShowsItsFirstGesture) {
    const ModeSteps& m = GetParam();
    GameManager::Instance(w.engine()).selectedMode = m.mode;
    w.load(m.scene);
    w.step(2);
    GestureHint& hint = *w.object("DragHint").get<GestureHint>();
    Object& line = w.object("StepPrompt");
    // The wall between the shelf's edge and the floor, on the canvas (y up from the centre).
    const float shelf = w.screenOfCanvas({0, 640 - 274}).y, floor = w.screenOfCanvas({0, 640 - 332}).y;
    for (size_t i = 0; i < m.steps.size(); ++i) {
        const Checkpoint& c = m.steps[i];
        SCOPED_TRACE(std::string(m.name) + " step " + std::to_string(i) + ": " + c.prompt);
        c.act(w);
        // The prompt changes the moment the step does.
        w.step();
        EXPECT_TRUE(line.visibleInTree());
        EXPECT_EQ(line.get<Text>()->text, c.prompt);
        const Rect r = line.localRect();
        const float top = w.screenOfWorld(line.localToWorld({0, r.y + r.h, 0})).y;
        const float bottom = w.screenOfWorld(line.localToWorld({0, r.y, 0})).y;
        EXPECT_LE(top, shelf + 1) << "under the shelf's edge";
        EXPECT_GE(bottom, floor - 1) << "above the floor and the mat";
        // The hand comes a moment after the player's last touch, on the step's object.
        EXPECT_TRUE(w.runUntil([&] { return hint.showing(); }, 4.0)) << "the hint hand shows the gesture";
        EXPECT_EQ(hint.kind, c.gesture);
        Object* expected = c.gesture == Kind::Tap && std::string(c.target) == "(the charm's Done)" ? charmDone(w) : w.find(c.target);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(hint.target.get(), expected);
    }
    // The charm's Done ends the case: nothing more is asked.
    w.tap(*charmDone(w));
    w.runFor(0.5);
    EXPECT_TRUE(w.shown("WinDialogue"));
    EXPECT_FALSE(line.visibleInTree());
    EXPECT_FALSE(hint.showing());
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryStep, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeSteps>& p) { return std::string(p.param.name); });

// A tool held at the case's top edge reaches up over the prompt line: the line fades out of
// its way while it is there and comes back when the tool moves on or the finger lifts.
TEST(PromptLine, GivesWayToAToolCarriedOverIt) {
    GameWorld w;
    GameManager::Instance(w.engine()).selectedMode = 0;
    w.load("Spray");
    w.runFor(2);
    const Text& line = *w.object("StepPrompt").get<Text>();
    Object& glue = w.object("GlueBottle");
    ASSERT_EQ(line.text, "Spread the glue!");
    const Vec2 middle = w.screenOfCanvas({0, 18}), topEdge = w.screenOfCanvas({0, 240});

    w.press(middle);
    w.runFor(0.3);
    ASSERT_TRUE(glue.get<ToolController>()->selected) << "a press on the case picks the glue up";
    EXPECT_FLOAT_EQ(line.color.a, 1) << "the glue held over the middle of the case is clear of the line";

    w.moveTo(topEdge);
    w.runFor(0.3);
    EXPECT_LT(line.color.a, 0.5f) << "the glue at the case's top edge lies over the line";

    w.moveTo(middle);
    w.runFor(0.3);
    EXPECT_FLOAT_EQ(line.color.a, 1) << "and moved on, it leaves the line to be read";

    w.moveTo(topEdge);
    w.runFor(0.3);
    w.release(topEdge);
    w.runFor(0.3);
    EXPECT_FALSE(glue.get<ToolController>()->selected);
    EXPECT_FLOAT_EQ(line.color.a, 1) << "let go, the glue goes home and the line comes back";
    GameManager::Instance(w.engine()).selectedMode = 0;
}
