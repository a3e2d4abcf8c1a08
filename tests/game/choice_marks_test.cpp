// A player sees what they chose: in every grid of choices the chosen colour or pattern is
// marked, and only that one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "QuickSteps.h"
#include "game/scenes/PaintScene.h"
#include "game/shell/GameManager.h"

using namespace cs;
using cs::testing::GameWorld;
using cs::testing::kQuickModes;
using cs::testing::paintOf;

namespace {

// One row of the table below. The test puts mode into the game manager, loads scene, lets
// reachGrid play up to the moment the grid is on screen, then taps each name in taps and compares
// the marks after every tap.
struct ChoiceCase {
    const char* name;
    int mode;
    const char* scene;
    std::function<void(GameWorld&)> reachGrid;
    const char* grid;
    std::vector<const char*> taps;  // the last one tapped is the one marked
};

void noSteps(GameWorld&) {}

// Each row taps two different choices of the same grid, so the second tap also proves that the
// first choice lost its mark.
const ChoiceCase kChoices[] = {
    {"spray colour", 0, "Spray", [](GameWorld& w) {
         // The tool is told directly that its work is complete instead of being dragged over the
         // object; the run of 0.6 s afterwards gives the scene time to bring up the colours.
         paintOf(*findFirst<SprayScene>(w.engine())->glueTool).ToolWorkingCompleted();
         w.runFor(0.6);
     }, "SprayColours", {"SprayColour4", "SprayColour1"}},
    {"glitter", 1, "Acrylic", [](GameWorld& w) {
         paintOf(*findFirst<AcrylicScene>(w.engine())->brushTool).ToolWorkingCompleted();
         w.runFor(0.6);
     }, "GlitterColours", {"GlitterColour0", "GlitterColour3"}},
    {"fill colour", 3, "FillUp", noSteps, "FillColours", {"FillColour2", "FillColour5"}},
    {"marble pattern", 4, "Marble", noSteps, "MarbleGrid", {"Marble1", "Marble6"}},
    {"marker colour", 0, "Spray", [](GameWorld& w) {
         // The index into kQuickModes matches the mode 0 of this row, and its steps have to be
         // finished before AddOn2 can be tapped.
         kQuickModes[0].finishSteps(w);
         w.runFor(0.8);
         w.tap(w.object("AddOn2"));
     }, "MarkerGrid", {"MarkerColour3", "MarkerColour5"}},
    {"eraser", 0, "Spray", [](GameWorld& w) {
         // The eraser sits in the same grid as the marker colours, so going from MarkerColour3 to
         // EraserButton must move the mark from a colour to a tool.
         kQuickModes[0].finishSteps(w);
         w.runFor(0.8);
         w.tap(w.object("AddOn2"));
     }, "MarkerGrid", {"MarkerColour3", "EraserButton"}},
};

// GoogleTest finds this overload by argument lookup and prints the case by its name rather than as
// raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

struct ChoiceMarks : ::testing::TestWithParam<ChoiceCase> {
    GameWorld w;
    // Runs after every case, even when a failed ASSERT left the test body early.
    void TearDown() override { GameManager::Instance(w.engine()).selectedMode = 0; }
    // Collects the names of the grid's direct children whose "Chosen" object is visible. A child
    // without such an object counts as unmarked, and nothing counts as marked while the grid
    // itself is hidden.
    std::vector<std::string> marked(Object& grid) {
        std::vector<std::string> out;
        for (int i = 0; i < grid.childCount(); ++i)
            if (Object* mark = grid.child(i).find("Chosen"); mark && mark->visibleInTree()) out.push_back(grid.child(i).name);
        return out;
    }
};

}  // namespace

TEST_P(ChoiceMarks, OnlyTheChosenOneIsMarked) {
    const ChoiceCase& c = GetParam();
    GameManager::Instance(w.engine()).selectedMode = c.mode;
    w.load(c.scene);
    w.step(2);
    w.runFor(0.6);
    c.reachGrid(w);
    Object& grid = w.object(c.grid);
    ASSERT_TRUE(grid.visibleInTree());
    for (const char* tap : c.taps) {
        w.tap(w.object(tap));
        w.runFor(0.3);
        // Comparing the whole list catches both a missing mark and a second one left behind.
        EXPECT_EQ(marked(grid), std::vector<std::string>{tap}) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, ChoiceMarks, ::testing::ValuesIn(kChoices), [](const ::testing::TestParamInfo<ChoiceCase>& p) {
    // Test names may hold only letters, digits and underscores, so "spray colour" becomes
    // "spray_colour".
    std::string n = p.param.name;
    for (char& ch : n)
        if (ch == ' ') ch = '_';
    return n;
});

// The marble scene measures nothing: no empty bar stands over it, and every pattern has a frame.
TEST(MarbleScene, ShowsNoBarAndFramesEveryPattern) {
    GameWorld w;
    GameManager::Instance(w.engine()).selectedMode = 4;
    w.load("Marble");
    w.step(2);
    PaintScene& marble = *findFirst<PaintScene>(w.engine());
    EXPECT_FALSE(marble.progressBar->object().visibleInTree());
    Object& grid = w.object("MarbleGrid");
    for (int i = 0; i < grid.childCount(); ++i) {
        Object* frame = grid.child(i).find("Frame");
        EXPECT_TRUE(frame && frame->visibleInTree()) << grid.child(i).name;
    }
    // A pattern is chosen and the step skipped, which leads on to the add-ons, where the bar must
    // stay hidden too.
    w.tap(w.object("Marble2"));
    w.runFor(0.5);
    w.tap(w.object("SkipMarble"));
    w.runFor(0.5);
    EXPECT_FALSE(marble.progressBar->object().visibleInTree()) << "nor in the add-ons";
    GameManager::Instance(w.engine()).selectedMode = 0;
}
