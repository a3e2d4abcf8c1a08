// The way out of a decoration, in every decorating mode, and the buttons every mode shares.
#include <gtest/gtest.h>

#include "ButtonLayout.h"
#include "GameWorld.h"
#include "content/modes/ModeTable.h"
#include "game/shell/GameManager.h"

using namespace cs;
using cs::testing::ButtonLayout;
using cs::testing::GameWorld;

namespace {

// Every mode that has its own scene, loaded as the mode selection loads it.
template <class Visit>
void forEachBuiltMode(Visit visit) {
    for (const content::ModeRow& row : content::modeRows()) {
        if (!row.build) continue;
        GameWorld w;
        // Set before the load, so the scene starts with the mode number that the selection would
        // have left there.
        GameManager::Instance(w.engine()).selectedMode = content::modeNumber(row);
        w.load(row.scene);
        w.runFor(0.7);
        // An ASSERT in the visitor returns from the visitor alone, so the loop goes on to the next
        // mode. The trace tells which scene a failure belongs to.
        SCOPED_TRACE(row.scene);
        visit(w);
    }
}

}  // namespace

TEST(DecorHome, TheHomeButtonAsksFirstAndLeavingGoesHome) {
    forEachBuiltMode([](GameWorld& w) {
        const std::string scene = w.activeScene();
        w.tap(w.object("HomeButton"));
        w.runFor(1.1);
        ASSERT_TRUE(w.shown("LeaveCaseDialogue")) << "the case would be lost: the player is asked";
        w.tap(w.object("LeaveNo"));
        w.runFor(1.1);
        EXPECT_FALSE(w.shown("LeaveCaseDialogue"));
        EXPECT_EQ(w.activeScene(), scene) << "staying keeps the case";

        // The second round starts from the scene that was kept, so it also shows that the question
        // can be asked again after a "no".
        w.tap(w.object("HomeButton"));
        w.runFor(1.1);
        w.tap(w.object("LeaveYes"));
        w.step();
        EXPECT_EQ(w.activeScene(), "1_MainMenu");
    });
}

TEST(DecorHome, EveryButtonOfADecoratingSceneCanBeTappedOnItsOwnAtTheStart) {
    forEachBuiltMode([](GameWorld& w) {
        ButtonLayout layout{w};
        std::vector<std::string> names;
        for (Object* b : layout.visibleButtons()) names.push_back(b->name);
        // Without this check an empty list of buttons would pass the collision test below, since
        // nothing can collide in it.
        EXPECT_NE(std::find(names.begin(), names.end(), "HomeButton"), names.end());
        EXPECT_EQ(layout.collisions(), std::vector<std::string>{}) << "at the start";
    });
}
