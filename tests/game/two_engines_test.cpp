// Two games in one process: each engine has its own game state, sound manager, ad pause and
// painting tools' done event, read through the engine named, whichever engine was made last.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/headless/TestWorld.h"
#include "engine/platform/Settings.h"
#include "game/ads/AdsController.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/GameManager.h"
#include "game/tools/PaintTool.h"

using namespace cs;

namespace {

// A scene with a sound manager and a component that hears the painting tools' done event for
// as long as it lives.
struct Listener : Component {
    std::vector<PaintTool::toolType>* heard = nullptr;
    int id = 0;
    void onCreate() override {
        id = PaintTool::toolWorkDoneEvent.add(engine(), [this](PaintTool::toolType k) { heard->push_back(k); });
    }
    void onDestroy() override { PaintTool::toolWorkDoneEvent.remove(engine(), id); }
};

struct Game {
    TestWorld world;
    SoundManager* sounds = nullptr;
    std::vector<PaintTool::toolType> heard;

    void open() {
        world.loadFixture([this](Scene& s) {
            sounds = &s.create("Sounds").add<SoundManager>();
            s.create("Listener").add<Listener>().heard = &heard;
        });
    }
};

}  // namespace

TEST(TwoEngines, EachKeepsItsOwnGameStateSoundManagerAdPauseAndDoneEvent) {
    Game a, b;
    a.open();
    b.open();
    a.world.step();
    b.world.step();

    // Both managers live: the second scene's did not meet the first one and remove itself.
    ASSERT_TRUE(a.sounds->alive() && b.sounds->alive());
    // The older engine's values are written while the newer one is the current one.
    Engine& older = a.world.engine();
    EXPECT_EQ(SoundManager::live(older), a.sounds);
    GameManager::Instance(older).selectedMode = 3;
    GameManager::Instance(older).AddCoins(40);
    AdsController::isPausedDueToAd.in(older) = true;
    PaintTool::toolWorkDoneEvent.raise(older, PaintTool::toolType::spray);

    Engine& newer = b.world.engine();
    EXPECT_EQ(SoundManager::live(newer), b.sounds);
    EXPECT_EQ(GameManager::Instance(newer).selectedMode, 0);
    EXPECT_EQ(GameManager::Instance(newer).GetCoinsValue(), 0);
    EXPECT_FALSE(AdsController::isPausedDueToAd.in(newer));
    EXPECT_EQ(PaintTool::toolWorkDoneEvent.size(newer), 1u);
    PaintTool::toolWorkDoneEvent.raise(newer, PaintTool::toolType::brush);
    EXPECT_EQ(a.heard, std::vector<PaintTool::toolType>{PaintTool::toolType::spray});
    EXPECT_EQ(b.heard, std::vector<PaintTool::toolType>{PaintTool::toolType::brush});
    EXPECT_EQ(a.world.settings().getInt("totalCoinsValue"), 40);
}

TEST(TwoEngines, AFreshEngineStartsFromNothingAfterAnotherRan) {
    {
        TestWorld first;
        GameManager::Instance(first.engine()).selectedPhone = 8;
        AdsController::isPausedDueToAd.in(first.engine()) = true;
    }
    TestWorld second;
    EXPECT_EQ(GameManager::Instance(second.engine()).selectedPhone, 0);
    EXPECT_FALSE(AdsController::isPausedDueToAd.in(second.engine()));
    EXPECT_FALSE(SoundManager::live(second.engine()));
    EXPECT_EQ(PaintTool::toolWorkDoneEvent.size(second.engine()), 0u);
}

TEST(TwoEngines, TheOlderEngineMayGoFirst) {
    auto older = std::make_unique<Game>();
    Game newer;
    older->open();
    newer.open();
    older.reset();  // its listener leaves the older engine's event, not the newer one's
    EXPECT_EQ(PaintTool::toolWorkDoneEvent.size(newer.world.engine()), 1u);
    PaintTool::toolWorkDoneEvent.raise(newer.world.engine(), PaintTool::toolType::glue);
    newer.world.step();
    EXPECT_EQ(newer.heard.size(), 1u);
}
