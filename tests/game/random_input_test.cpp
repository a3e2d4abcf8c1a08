// The autoplay driver beside a player who taps, drags and presses back at random: whatever the
// other input does to the scene (a scene change, objects gone), the driver never reaches for
// what is gone (a crash, or a report of the sanitizers that CI runs these under) and goes on
// playing afterwards. A short seeded run: a few seconds in every scene.
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "app/driver/Autoplay.h"
#include "engine/core/Random.h"

using namespace cs;
using cs::testing::GameWorld;

namespace {

int autoplayLines(Log& log) {
    int n = 0;
    for (const LogLine& l : log.lines()) n += l.text.rfind("Autoplay: ", 0) == 0;
    return n;
}

// A few seconds of a restless finger: presses, drags and lets go anywhere on the screen, and
// now and then the back key.
void restlessFinger(GameWorld& w, Random& r, double seconds) {
    Input& input = w.engine().input();
    auto anywhere = [&r] { return Vec2{r.range(0.f, 720.f), r.range(0.f, 1280.f)}; };
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
        switch (r.range(0, 12)) {
        case 0: input.pointerDown(anywhere()); break;
        case 1: input.pointerUp(anywhere()); break;
        case 2: input.pressBack(); break;
        case 3:
        case 4:
        case 5: input.pointerMove(anywhere()); break;
        default: break;
        }
        w.step();
    }
    input.pointerUp(input.pointerPosition());
}

}  // namespace

TEST(RandomInput, TheAutoplayBesideRandomInputInEverySceneReachesForNothingGoneAndPlaysOn) {
    std::vector<std::string> scenes;
    {
        GameWorld names;
        scenes = names.engine().scenes().names();
    }
    ASSERT_GT(scenes.size(), 5u);
    uint64_t seed = 1;
    for (const std::string& scene : scenes) {
        TestWorld::Options o;
        o.seed = seed;
        GameWorld w(o);
        Random r(seed++);
        w.load(scene);
        app::Autoplay::attach(w.engine());
        for (int round = 0; round < 4; ++round) {
            restlessFinger(w, r, 3.0);
            w.runFor(1.5);  // the driver alone for a moment
        }
        // Whatever state the finger left, the driver is still there: in the shop it plays on.
        w.engine().scenes().load("MainMenu");
        const int before = autoplayLines(w.log());
        EXPECT_TRUE(w.runUntil([&] { return autoplayLines(w.log()) > before + 1; }, 30))
            << "after random input in " << scene << " the driver plays on in the shop";
    }
}

TEST(RandomInput, AStepCutShortByASceneChangeIsDroppedAndTheDriverStartsOver) {
    GameWorld w;
    w.load("FillUp");
    app::Autoplay::attach(w.engine(), true, nullptr);
    // In the middle of filling a cell: the syringe is held over the case.
    ASSERT_TRUE(w.runUntil([&] { return w.log().count("Autoplay: fills Cell0") + w.log().count("Autoplay: fills Cell1") > 0; }, 40));
    w.step(20);
    ASSERT_TRUE(w.engine().input().pointerHeld());
    w.engine().scenes().load("MainMenu");  // something else takes the game to the shop
    w.step(3);
    EXPECT_FALSE(w.engine().input().pointerHeld()) << "the dropped step's finger is lifted";
    EXPECT_TRUE(w.runUntil([&] { return w.log().contains("Autoplay: in MainMenu"); }, 5));
    EXPECT_TRUE(w.runUntil([&] { return w.log().contains("Autoplay: takes the order"); }, 40)) << "and plays on there";
}
