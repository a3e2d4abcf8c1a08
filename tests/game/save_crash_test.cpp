// The game killed at every step to the disk of a purchase or a paid case: after the restart the
// save is readable and holds either the whole change or none of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "GameWorld.h"
#include "engine/platform/Settings.h"
#include "game/scenes/SprayScene.h"
#include "game/shell/GameManager.h"
#include "game/shop/UpgradeShop.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FaultyDiskVfs.h"
#include "tests/support/SaveFolder.h"

using namespace cs;
using cs::testing::GameWorld;
using cs::testing::FaultyDiskVfs;
namespace fs = std::filesystem;

namespace {

constexpr int kStartCoins = 500;
constexpr int kStartFloor = 2;
constexpr float kStartBar = 0.25f;

struct Saved {
    int coins = 0;
    int floor = 0;
    float bar = 0;
};

struct CrashRun : cs::testing::SaveFolder {
    void writeStartingSave() {
        auto s = freshSave();
        s->setInt("AcceptPrivacy", 1);
        s->setInt("totalCoinsValue", kStartCoins);
        s->setInt("foorPlayerPref", kStartFloor);
        s->setFloat("unlockBar", kStartBar);
    }

    // Runs `change` in a child on the starting save, killed before disk step `killAt` (0: not
    // killed). Returns the child's end: its exit code is the number of steps the change took.
    cs::testing::ChildEnd runChange(int killAt, const std::function<void(GameWorld&)>& prepare,
                                    const std::function<void(GameWorld&)>& change) {
        writeStartingSave();
        return cs::testing::runInChild([&] {
            FaultyDiskVfs::install();
            TestWorld::Options o;
            o.settingsFile = save.string();
            GameWorld w(o);
            prepare(w);
            w.engine().settings().flush();  // only the change's own writes are counted
            FaultyDiskVfs::arm(killAt);
            change(w);
            w.engine().settings().flush();  // the writer stores the change (or is killed on the way)
            int steps = FaultyDiskVfs::disarm();
            return FaultyDiskVfs::syncs() > 0 ? steps : 0;
        });
    }

    // The save as the next start finds it; fails the test if the file cannot be used.
    Saved reopen() {
        TestWorld w;
        auto s = SettingsStore::openFile(save.string());
        for (auto& line : w.log().lines()) ADD_FAILURE() << "on reopening: " << line.text;
        for (auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos) << e.path();
        return {s->getInt("totalCoinsValue"), s->getInt("foorPlayerPref"), s->getFloat("unlockBar")};
    }

    // Kills the change at each of its disk steps in turn and checks the save after each kill.
    void killAtEveryStep(const std::function<void(GameWorld&)>& prepare, const std::function<void(GameWorld&)>& change,
                         const std::function<void(const Saved&, int step)>& expectWholeOrNothing) {
        auto whole = runChange(0, prepare, change);
        ASSERT_TRUE(whole.exited);
        int steps = whole.code;
        ASSERT_GT(steps, 0) << "the change reaches the disk, with a sync";
        Saved after = reopen();
        expectWholeOrNothing(after, 0);
        for (int n = 1; n <= steps; ++n) {
            SCOPED_TRACE("killed before disk step " + std::to_string(n) + " of " + std::to_string(steps));
            auto end = runChange(n, prepare, change);
            ASSERT_FALSE(end.exited);
            EXPECT_EQ(end.code, SIGKILL);
            expectWholeOrNothing(reopen(), n);
        }
    }
};

}  // namespace

TEST_F(CrashRun, APurchaseIsStoredWholeOrNotAtAll) {
    int price = 0;
    {
        GameWorld w;
        w.load("MainMenu");
        price = findFirst<UpgradeShop>(w.engine())->floorPrices[kStartFloor];
    }
    ASSERT_LE(price, kStartCoins);
    auto prepare = [](GameWorld& w) {
        w.load("MainMenu");
        w.step();
    };
    auto buy = [](GameWorld& w) { findFirst<UpgradeShop>(w.engine())->BuyFloorUpgrade(); };
    bool sawBefore = false, sawAfter = false;
    killAtEveryStep(prepare, buy, [&](const Saved& s, int step) {
        bool before = s.coins == kStartCoins && s.floor == kStartFloor;
        bool bought = s.coins == kStartCoins - price && s.floor == kStartFloor + 1;
        EXPECT_TRUE(before || bought) << "coins " << s.coins << ", floor level " << s.floor;
        EXPECT_GE(s.coins + (s.floor > kStartFloor ? price : 0), kStartCoins) << "no coins lost";
        if (step == 0) {
            EXPECT_TRUE(bought) << "an uninterrupted purchase is stored";
        } else {
            (before ? sawBefore : sawAfter) = true;
        }
    });
    EXPECT_TRUE(sawBefore) << "some kill comes before the purchase is stored";
}

TEST_F(CrashRun, APaidCaseStoresItsCoinsAndTheUnlockBarTogether) {
    auto prepare = [](GameWorld& w) {
        GameManager::Instance(w.engine()).selectedMode = 0;
        w.load("Spray");
        w.step(2);
        findFirst<SprayScene>(w.engine())->StartWinRoutine();
        w.step();
    };
    auto decline = [](GameWorld& w) { findFirst<SprayScene>(w.engine())->OnClickNoNeedDoubleButton(); };
    killAtEveryStep(prepare, decline, [&](const Saved& s, int step) {
        bool unpaid = s.coins == kStartCoins && s.bar == kStartBar;
        bool paid = s.coins >= kStartCoins + 25 && s.coins <= kStartCoins + 99 && s.bar == kStartBar + 0.25f;
        EXPECT_TRUE(unpaid || paid) << "coins " << s.coins << ", unlock bar " << s.bar;
        if (step == 0) {
            EXPECT_TRUE(paid) << "an uninterrupted payment is stored";
        }
    });
}
