// A mode's scene started on its own (`--scene Acrylic`, a test, a link) plays as one started
// from the mode selection: its own checklist shows, ticks and ends with "All Tools Done".
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "QuickSteps.h"
#include "game/scenes/PaintScene.h"
#include "game/shell/GameManager.h"

using namespace cs;
using cs::testing::GameWorld;
using cs::testing::kQuickModes;
using cs::testing::QuickMode;

namespace {

struct StartedOnItsOwn : ::testing::TestWithParam<QuickMode> {
    GameWorld w;
    void TearDown() override { GameManager::Instance(w.engine()).selectedMode = 0; }
};

}  // namespace

TEST_P(StartedOnItsOwn, PlaysItsOwnChecklistToTheEnd) {
    const QuickMode& m = GetParam();
    GameManager::Instance(w.engine()).selectedMode = (m.mode + 1) % 5;  // what the last visit chose
    w.load(m.scene);
    w.step(2);
    PaintScene& scene = *findFirst<PaintScene>(w.engine());
    EXPECT_EQ(scene.selMode, m.mode);
    Object& own = w.object("Checklist" + std::to_string(m.mode));
    EXPECT_TRUE(own.visibleInTree());
    ASSERT_EQ(scene.topBarToolStatus.size(), static_cast<size_t>(own.childCount()));

    w.runFor(0.6);
    m.finishSteps(w);
    w.runFor(0.8);
    w.tap(w.object("TickButton"));
    w.step();
    for (int i = 0; i < own.childCount(); ++i)
        EXPECT_TRUE(own.child(i).child(0).visibleSelf()) << "box " << i << " of " << m.name << "'s own checklist";
    EXPECT_EQ(w.log().count("All Tools Done"), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, StartedOnItsOwn, ::testing::ValuesIn(kQuickModes),
                         [](const ::testing::TestParamInfo<QuickMode>& p) { return std::string(p.param.name); });
