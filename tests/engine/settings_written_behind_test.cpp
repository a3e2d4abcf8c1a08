// The desktop game's settings: read into memory once and written to the file on a thread of its
// own. What the game changes reaches the file whole, the game never waits for the disk, a kill
// at any step leaves the last state or the new one, and a disk that stops taking writes is said
// once while the session goes on in memory.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/headless/TestWorld.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/platform/SettingsFileSlot.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FaultyDiskVfs.h"
#include "tests/support/SaveFolder.h"

using namespace cs;
using cs::testing::FaultyDiskVfs;
namespace fs = std::filesystem;

namespace {

// What a child run sees: the save opened as the game opens it.
struct OnTheSave {
    TestWorld world;  // its log takes the store's lines, until the store goes
    SettingsFileSlot* slot = nullptr;
    std::unique_ptr<SettingsStore> store;
};

struct BehindFolder : cs::testing::SaveFolder {
    // Runs `change` in a child on the save, over the disk layer that the test arms.
    cs::testing::ChildEnd runOnTheSave(const std::function<int(OnTheSave&)>& change) {
        return cs::testing::runInChild([&] {
            FaultyDiskVfs::install();
            OnTheSave on;
            on.store = openSettingsWrittenBehind(save.string(), &on.slot);
            on.store->reportTo(on.world.log());
            return change(on);
        });
    }

    // A new save of 125 coins and enough other keys to fill several pages.
    void writeSave() {
        auto s = freshSave();
        auto tx = s->transaction();
        s->setInt("totalCoinsValue", 125);
        for (int i = 0; i < 200; ++i) s->setString("note" + std::to_string(i), std::string(40, 'a'));
        ASSERT_TRUE(tx.commit());
    }
};

std::vector<std::string> errorsIn(Log& log) {
    std::vector<std::string> out;
    for (auto& l : log.lines())
        if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
}

}  // namespace

// Every kind of change, including one made just before the store goes, is in the file for the
// next start; keys the game never touched keep their stored value, however wide.
TEST_F(BehindFolder, WhatTheGameChangedIsInTheFileForTheNextStart) {
    {
        auto s = SettingsStore::openFile(save.string());
        s->setString("untouched", "kept");
        s->setInt("retyped", 3);
        s->setInt("removed", 1);
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "INSERT INTO settings VALUES ('wide', 'int', 9000000000, 0, NULL)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    {
        TestWorld w;
        SettingsFileSlot* slot = nullptr;
        auto s = openSettingsWrittenBehind(save.string(), &slot);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(s->getString("untouched"), "kept") << "the file is read when the store opens";
        EXPECT_EQ(s->getInt("wide"), INT_MAX) << "a value wider than the game's reads clamped, as from the file";
        s->setInt("coins", 40);
        s->setFloat("volume", 0.3f);
        s->setString("name", "tab\tand\nline");
        s->setString("retyped", "a text now");
        s->deleteKey("removed");
        {
            auto kept = s->transaction();
            s->setInt("floor", 2);
            s->setInt("coins", 10);
            EXPECT_TRUE(kept.commit());
        }
        {
            auto dropped = s->transaction();
            s->setInt("coins", 999);
            s->setInt("walls", 5);
        }
        slot->flush();
        s->setInt("lastWord", 1);  // stored as the store goes, with no flush
        EXPECT_TRUE(errorsIn(w.log()).empty());
    }
    auto file = SettingsStore::openFile(save.string());
    EXPECT_EQ(file->getInt("coins"), 10);
    EXPECT_FLOAT_EQ(file->getFloat("volume"), 0.3f);
    EXPECT_EQ(file->getString("name"), "tab\tand\nline");
    EXPECT_EQ(file->getString("retyped"), "a text now");
    EXPECT_FALSE(file->hasKey("removed"));
    EXPECT_EQ(file->getInt("floor"), 2);
    EXPECT_FALSE(file->hasKey("walls")) << "a transaction that was not committed never reaches the file";
    EXPECT_EQ(file->getInt("lastWord"), 1);
    EXPECT_EQ(file->getString("untouched"), "kept");
    auto wide = file->stored("wide");
    ASSERT_TRUE(wide.has_value());
    EXPECT_EQ(wide->i, 9000000000LL) << "a key the game did not change is not written back narrowed";
}

// While the disk holds every write, the game's writes and reads go on at once; the changes
// that came meanwhile are stored together once the disk is free, ending at the last state.
TEST_F(BehindFolder, TheGameNeverWaitsForABusyDisk) {
    writeSave();
    auto end = runOnTheSave([&](OnTheSave& on) {
        auto& s = on.store;
        FaultyDiskVfs::arm(0);
        FaultyDiskVfs::hold();
        for (int i = 1; i <= 50; ++i) s->setInt("totalCoinsValue", 125 + i);
        auto purchase = s->transaction();
        s->setInt("totalCoinsValue", 100);
        s->setInt("foorPlayerPref", 2);
        if (!purchase.commit()) return 10;
        if (s->getInt("totalCoinsValue") != 100 || s->getInt("foorPlayerPref") != 2) return 11;
        if (FaultyDiskVfs::stepsOnArmingThread() != 0) return 12;  // the game's thread went to the disk
        FaultyDiskVfs::release();
        on.slot->flush();
        if (FaultyDiskVfs::stepsOnArmingThread() != 0) return 13;
        if (FaultyDiskVfs::syncs() == 0) return 14;
        if (on.slot->saves().count > 3) return 15;  // each change waited its turn for the disk
        return errorsIn(on.world.log()).empty() ? 0 : 16;
    });
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 0);
    auto file = SettingsStore::openFile(save.string());
    EXPECT_EQ(file->getInt("totalCoinsValue"), 100);
    EXPECT_EQ(file->getInt("foorPlayerPref"), 2);
}

// The game killed before each disk step of a purchase: the next start finds the purchase whole
// or not at all.
TEST_F(BehindFolder, AKillAtAnyDiskStepLeavesThePurchaseWholeOrNotAtAll) {
    auto purchase = [&](int killAt) {
        writeSave();
        return runOnTheSave([&](OnTheSave& on) {
            auto& s = on.store;
            FaultyDiskVfs::arm(killAt);
            auto tx = s->transaction();
            s->setInt("totalCoinsValue", 5);
            s->setInt("foorPlayerPref", 1);
            for (int i = 0; i < 200; ++i) s->setString("note" + std::to_string(i), std::string(40, 'b'));
            if (!tx.commit()) return 0;
            on.slot->flush();
            return FaultyDiskVfs::disarm();
        });
    };
    auto whole = purchase(0);
    ASSERT_TRUE(whole.exited);
    const int steps = whole.code;
    ASSERT_GT(steps, 0);
    for (int n = 1; n <= steps; ++n) {
        SCOPED_TRACE("killed before disk step " + std::to_string(n) + " of " + std::to_string(steps));
        auto end = purchase(n);
        EXPECT_FALSE(end.exited);
        TestWorld w;
        auto file = SettingsStore::openFile(save.string());
        EXPECT_TRUE(errorsIn(w.log()).empty()) << "the next start can use the file";
        const int coins = file->getInt("totalCoinsValue");
        const bool bought = coins == 5 && file->getInt("foorPlayerPref") == 1 && file->getString("note199") == std::string(40, 'b');
        const bool untouched = coins == 125 && !file->hasKey("foorPlayerPref") && file->getString("note199") == std::string(40, 'a');
        EXPECT_TRUE(bought || untouched) << "coins " << coins;
    }
}

// The disk stops taking writes: one line says so on the game's thread, the game goes on with
// the values it has, and the file keeps its last sound state.
TEST_F(BehindFolder, ADiskThatStopsTakingWritesIsSaidOnceAndTheSessionGoesOn) {
    writeSave();
    auto end = runOnTheSave([&](OnTheSave& on) {
        auto& s = on.store;
        FaultyDiskVfs::armFailing(1);
        auto purchase = s->transaction();
        s->setInt("totalCoinsValue", 5);
        s->setInt("foorPlayerPref", 1);
        if (!purchase.commit()) return 10;
        on.slot->flush();
        for (int i = 1; i <= 20; ++i) s->setInt("totalCoinsValue", 5 + i);
        on.slot->flush();
        if (s->getInt("totalCoinsValue") != 25 || s->getInt("foorPlayerPref") != 1) return 11;
        auto lines = errorsIn(on.world.log());
        if (lines.size() != 1 || lines[0].find("in memory") == std::string::npos) return 12;
        return 0;
    });
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 0);
    auto file = SettingsStore::openFile(save.string());
    EXPECT_EQ(file->getInt("totalCoinsValue"), 125);
    EXPECT_FALSE(file->hasKey("foorPlayerPref"));
}

// A write that the disk refused is said on the frame after it, not at the next change the game
// happens to make (which may be a minute away).
TEST_F(BehindFolder, AWriteTheDiskRefusedIsSaidOnTheNextFrame) {
    writeSave();
    auto end = cs::testing::runInChild([&] {
        FaultyDiskVfs::install();
        EngineConfig cfg;
        cfg.settings = openSettingsWrittenBehind(save.string());
        cfg.clock = std::make_unique<ManualClock>(Clock::TimePoint{std::chrono::seconds{1767607200}});
        cfg.platform = std::make_unique<HeadlessPlatform>();
        Engine engine(std::move(cfg));
        FaultyDiskVfs::armFailing(1);
        engine.settings().setInt("totalCoinsValue", 5);  // and no change after it
        // Frames go on while the writer tries; the line comes with the first frame after.
        for (int frame = 0; frame < 2000; ++frame) {
            engine.step(1.f / 60.f);
            if (!errorsIn(engine.log()).empty()) return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return 10;
    });
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 0) << "the refused write was never said";
}
