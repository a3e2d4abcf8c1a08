#include "tests/TempPath.h"
#include <gtest/gtest.h>

#include <filesystem>

#include "GameWorld.h"
#include "app/driver/Autoplay.h"
#include "content/modes/ModeTable.h"
#include "game/scenes/AcrylicScene.h"
#include "game/shell/GameManager.h"
#include "game/tools/GlitterBake.h"

using namespace cs;
using cs::testing::GameWorld;

// A fresh install: the autoplay player (pointer input only) takes an order, paints a case with
// the brush, pours two glitters, adds a sticker and a charm, watches the video for double coins
// and is back in the shop with the coins paid. The glitter is on the case in the reward dialogue.
TEST(AcrylicEndToEnd, ACaseIsBrushedGlitteredAndPaidDoubleFromAFreshInstall) {
    auto dir = cs::testing::tempPath("cs_e2e_acrylic_glitter");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    TestWorld::Options o;
    o.seed = 31;
    o.settingsFile = (dir / "settings.db").string();
    {
        GameWorld w(o);
        w.load("Splash");
        app::Autoplay& player = app::Autoplay::attach(w.engine(), true, content::modeById("acrylic"));
        int reward = 0, glitterOnCase = 0, poured = 0;
        bool brushedFirst = false;
        const bool sawWin = w.runUntil([&] {
            if (w.activeScene() != "Acrylic") return false;
            AcrylicScene* scene = findFirst<AcrylicScene>(w.engine());
            if (scene && scene->toolsCounter == 1 && scene->GlitterLayer->childCount() == 1) brushedFirst = true;
            if (!w.shown("WinDialogue")) return false;
            reward = scene->earnedCoins();
            glitterOnCase = scene->GlitterLayer->get<GlitterBake>()->landed();
            poured = scene->GlitterLayer->childCount() - 1;
            return scene->GlitterLayer->visibleInTree();
        }, 240);
        ASSERT_TRUE(sawWin) << "the decoration was not finished";
        EXPECT_TRUE(brushedFirst) << "the brush step ticked its box before any glitter";
        EXPECT_GE(reward, 25);
        EXPECT_GE(poured, 100) << "two pours of four seconds";
        EXPECT_GT(glitterOnCase, poured / 2);
        const int before = GameManager::Instance(w.engine()).GetCoinsValue();
        EXPECT_EQ(before, 0) << "a fresh install";
        ASSERT_TRUE(w.runUntil([&] { return player.casesFinished == 1 && w.activeScene() == "MainMenu"; }, 60));
        EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), before + 2 * reward);
        EXPECT_TRUE(w.log().contains("All Tools Done"));
    }
    std::filesystem::remove_all(dir);
}
