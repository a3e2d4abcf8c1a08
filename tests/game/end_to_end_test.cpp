/*
 * Plays whole cases from a fresh install to the paid reward, with the autoplay driver in the
 * player's place. playOneCase builds a world on its own settings folder, attaches the driver at
 * the splash scene and runs until the win dialogue, where it notes reward, stickers and balance.
 * It then runs on until the driver is back in the shop and reads the balance again. The tests
 * compare the two balances with the reward, with the video claimed or declined.
 */
#include "tests/TempPath.h"
#include <gtest/gtest.h>

#include <filesystem>

#include "GameWorld.h"
#include "app/driver/Autoplay.h"
#include "app/driver/ModeDrivers.h"
#include "content/modes/ModeTable.h"
#include "game/scenes/PaintScene.h"
#include "game/shell/GameManager.h"

using namespace cs;
using cs::testing::GameWorld;

namespace {

struct Outcome {
    // Stays -1 if the win dialogue does not come up, so the tests' lower bound of 25 fails.
    int reward = -1;
    int balanceBefore = 0;
    int balanceAfter = 0;
    bool backInShop = false;
    int stickers = 0;
};

// A fresh install played by the autoplay driver (pointer input only) through one case of a mode.
Outcome playOneCase(bool claimDouble, uint64_t seed, const std::string& mode = "spray") {
    const content::ModeRow* row = content::modeById(mode);
    EXPECT_NE(row, nullptr);
    // EXPECT_NE records the failure but does not leave the function, so the return keeps a null
    // row from being used below.
    if (!row) return {};
    auto dir = cs::testing::tempPath("cs_e2e_" + mode + std::to_string(seed));
    // Leftovers of an interrupted run with the same mode and seed would not be a fresh install.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    TestWorld::Options o;
    o.seed = seed;
    o.settingsFile = (dir / "settings.db").string();
    GameWorld w(o);
    w.load("Splash");
    app::Autoplay& player = app::Autoplay::attach(w.engine(), claimDouble, row);
    Outcome out;
    bool sawWin = w.runUntil([&] {
        if (w.activeScene() == row->scene && w.shown("WinDialogue")) {
            PaintScene* scene = findFirst<PaintScene>(w.engine());
            // Read while the win dialogue is up, because the scene holding these values is left on
            // the way back to the shop.
            out.reward = scene->earnedCoins();
            if (Object* layer = scene->completePhone->findDeep("StickersLayer")) out.stickers = layer->childCount();
            return true;
        }
        return false;
    }, 240);
    EXPECT_TRUE(sawWin) << "the decoration was not finished";
    out.balanceBefore = GameManager::Instance(w.engine()).GetCoinsValue();
    // Waits for both the finished case and the shop scene, so the second balance is read after the
    // return.
    w.runUntil([&] { return player.casesFinished == 1 && w.activeScene() == "MainMenu"; }, 60);
    out.backInShop = w.activeScene() == "MainMenu";
    out.balanceAfter = GameManager::Instance(w.engine()).GetCoinsValue();
    EXPECT_TRUE(w.log().contains("All Tools Done"));
    w.engine().settings().flush();  // the writer thread is done with the folder before it goes
    std::filesystem::remove_all(dir);
    return out;
}

}  // namespace

TEST(EndToEnd, AClaimedVideoPaysTwiceTheReward) {
    Outcome o = playOneCase(true, 11);
    ASSERT_GE(o.reward, 25);
    ASSERT_LE(o.reward, 99);
    EXPECT_TRUE(o.backInShop);
    // A reward of 40 has to raise the balance by 80.
    EXPECT_EQ(o.balanceAfter - o.balanceBefore, 2 * o.reward);
    EXPECT_GE(o.stickers, 3) << "two stickers and a charm on the case";
}

TEST(EndToEnd, ADeclinedVideoPaysTheRewardOnce) {
    Outcome o = playOneCase(false, 12);
    ASSERT_GE(o.reward, 25);
    EXPECT_TRUE(o.backInShop);
    EXPECT_EQ(o.balanceAfter - o.balanceBefore, o.reward);
}

// Every mode that the autoplay can play, from a fresh install to the shop with the coins paid.
class EveryPlayableMode : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryPlayableMode, ACaseIsPlayedThroughToTheRewardAndBackToTheShop) {
    Outcome o = playOneCase(false, 21, GetParam());
    ASSERT_GE(o.reward, 25);
    ASSERT_LE(o.reward, 99);
    EXPECT_TRUE(o.backInShop);
    EXPECT_EQ(o.balanceAfter - o.balanceBefore, o.reward);
    EXPECT_GE(o.stickers, 2) << "a sticker and a charm on the case";
}

std::vector<std::string> playableModes() {
    std::vector<std::string> ids;
    for (const app::ModeDriverRow& d : app::modeDrivers()) ids.push_back(d.mode);
    return ids;
}

// The mode's id becomes part of the test's name, so ids must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, EveryPlayableMode, ::testing::ValuesIn(playableModes()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });
