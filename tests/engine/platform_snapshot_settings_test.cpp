// The settings store kept as one snapshot (the browser's saves): values survive a new store on
// the same slot, every change or group of changes is one whole write, a cut or changed
// snapshot is told from a whole one, read key by key and kept aside before it is written over,
// and a refusing slot leaves the last whole save and a session in memory.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SnapshotSettings.h"
#include "engine/runtime/Engine.h"

namespace cs {
namespace {

// The store owns the memory slot; `slot` is a plain pointer for looking into it and setting its
// failures, usable only as long as `store` lives.
struct Slot {
    MemorySlot* slot;
    std::unique_ptr<SnapshotSettings> store;
};

// The text is put in before the store is made, so the store meets it as an earlier session's save;
// nullopt means nothing was ever saved. The raw pointer has to be taken before the move, which
// leaves the unique_ptr null.
Slot open(std::optional<std::string> text = std::nullopt) {
    auto slot = std::make_unique<MemorySlot>();
    slot->text = std::move(text);
    MemorySlot* raw = slot.get();
    return {raw, std::make_unique<SnapshotSettings>(std::move(slot))};
}

// Shows what a later session would read from the stored text alone, not from the first store's
// memory. It works on a copy, so repairs or writes by the new store cannot change the slot under
// test.
std::unique_ptr<SnapshotSettings> reopen(const MemorySlot& slot) {
    auto copy = std::make_unique<MemorySlot>();
    copy->text = slot.text;
    return std::make_unique<SnapshotSettings>(std::move(copy));
}

TEST(SnapshotSettings, ValuesOfEveryTypeSurviveANewStoreOnTheSameSlot) {
    auto [slot, store] = open();
    store->setInt("Coins", 1234);
    store->setInt("Negative", -7);
    store->setFloat("Volume", 0.25f);
    // Tabs and line ends also separate the fields and lines of a snapshot, so they must be escaped
    // in a value. The backslash followed by a plain t must come back as those two characters and
    // not turn into a tab.
    store->setString("Name", "tab\there\nnew line \\ back\\t slash");
    store->setString("Empty", "");
    store->setInt("Retyped", 1);
    store->setString("Retyped", "now a text");
    store->setInt("Gone", 5);
    store->deleteKey("Gone");

    auto again = reopen(*slot);
    EXPECT_EQ(again->getInt("Coins"), 1234);
    EXPECT_EQ(again->getInt("Negative"), -7);
    EXPECT_FLOAT_EQ(again->getFloat("Volume"), 0.25f);
    EXPECT_EQ(again->getString("Name"), "tab\there\nnew line \\ back\\t slash");
    EXPECT_TRUE(again->hasKey("Empty"));
    EXPECT_EQ(again->getString("Retyped"), "now a text");
    EXPECT_EQ(again->getInt("Retyped", 9), 9) << "a key holds one value of one type";
    EXPECT_FALSE(again->hasKey("Gone"));
    EXPECT_EQ(again->getInt("Missing"), 0);
    EXPECT_EQ(again->getInt("Missing", 3), 3);
}

TEST(SnapshotSettings, ATransactionIsOneWriteAndARollBackWritesNothing) {
    auto [slot, store] = open();
    store->setInt("Coins", 100);
    // Counts from here, as the setInt above, outside a transaction, has already been written.
    int writes = slot->writes;
    {
        auto tx = store->transaction();
        store->setInt("Coins", 40);
        store->setInt("FloorLevel", 2);
        EXPECT_EQ(slot->writes, writes) << "nothing is written while the transaction is open";
        // The open transaction shows in neither the write count nor the stored text: a session
        // that ended here would find 100 again, not 40.
        EXPECT_EQ(reopen(*slot)->getInt("Coins"), 100);
        EXPECT_TRUE(tx.commit());
    }
    EXPECT_EQ(slot->writes, writes + 1);
    EXPECT_EQ(reopen(*slot)->getInt("FloorLevel"), 2);
    {
        // Leaving the block destroys the transaction uncommitted, which brings back both the
        // changed value (0 to 40) and the deleted key.
        auto tx = store->transaction();  // ends without commit
        store->setInt("Coins", 0);
        store->deleteKey("FloorLevel");
    }
    EXPECT_EQ(store->getInt("Coins"), 40);
    EXPECT_EQ(store->getInt("FloorLevel"), 2);
    EXPECT_EQ(slot->writes, writes + 1);
}

TEST(SnapshotSettings, NestedTransactionsKeepOrUndoOnlyTheirOwnWrites) {
    auto [slot, store] = open();
    {
        auto outer = store->transaction();
        store->setInt("A", 1);
        {
            auto kept = store->transaction();
            store->setInt("B", 2);
            EXPECT_TRUE(kept.commit());  // kept for the outer one, not yet written
        }
        {
            auto undone = store->transaction();
            store->setInt("C", 3);
        }
        // The slot began empty and still has no text, so the inner commit that returned true has
        // only handed its write to the outer transaction.
        EXPECT_FALSE(slot->text.has_value());
        EXPECT_TRUE(outer.commit());
    }
    auto again = reopen(*slot);
    EXPECT_EQ(again->getInt("A"), 1);
    EXPECT_EQ(again->getInt("B"), 2);
    EXPECT_FALSE(again->hasKey("C"));
}

SnapshotSettings::Values threeKeys() {
    using T = SnapshotSettings::Value::Type;
    // Each value fills the field of its type and leaves the others at zero or empty. The tests
    // below cut the encoded text on the understanding that the lines come in this order: Coins,
    // Name, Volume, then the end line.
    return {{"Coins", {T::Int, 777, 0, ""}}, {"Name", {T::Text, 0, 0, "Ava"}}, {"Volume", {T::Float, 0, 0.5, ""}}};
}

// Changes one character of the line that holds `needle`.
std::string changedAt(std::string text, const std::string& needle, char to) {
    // It is the last character of the needle that changes: "int\tCoins\t777" with '1' becomes 771.
    // The length and the line breaks stay the same, so only a check of the content can notice. The
    // needle must occur in the text, since the position found is used as it is.
    size_t at = text.find(needle);
    text[at + needle.size() - 1] = to;
    return text;
}

TEST(SnapshotSettings, ACutOrChangedSnapshotIsToldFromAWholeOneAndReadKeyByKey) {
    const std::string good = SnapshotSettings::encode(threeKeys());
    const size_t coinsLine = good.find("int\tCoins\t777");
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> kept;  // the keys read back; the rest read as their defaults
    };
    // Each case lists the keys that must survive. The cut inside a number leaves "77", which would
    // pass for a valid number, so Coins has to be dropped rather than read as 77. Where only the
    // end line is missing or text follows it, all three values are still good, yet the snapshot
    // counts as damaged and is kept aside.
    const Case cases[] = {
        {"whole", good, {"Coins", "Name", "Volume"}},
        {"cut inside a number", good.substr(0, coinsLine + std::string("int\tCoins\t77").size()), {}},
        {"cut after a whole line", good.substr(0, good.find("string\tName")), {"Coins"}},
        {"cut before its end line", good.substr(0, good.find("end\t")), {"Coins", "Name", "Volume"}},
        {"a number changed", changedAt(good, "int\tCoins\t777", '1'), {"Name", "Volume"}},
        {"a line dropped", good.substr(0, coinsLine) + good.substr(good.find('\n', coinsLine) + 1), {"Name", "Volume"}},
        {"text after its end", good + "int\tLevel\t3\n", {"Coins", "Name", "Volume"}},
        {"not a save at all", "not a save at all", {}},
        // An older build's snapshot has no checks; each line is read on its own.
        {"an older save", "casestudio-settings 1\nint\tCoins\t777\nint\tLevel\t12abc\nstring\tName\tAva\n", {"Coins", "Name"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case keeps the count of log lines below to that case alone.
        Engine engine;  // the error line goes to its log
        auto [slot, store] = open(c.text);
        store->reportTo(engine.log());
        std::vector<std::string> kept;
        for (const auto& e : store->all()) kept.push_back(e.key);
        EXPECT_EQ(kept, c.kept);
        if (std::count(c.kept.begin(), c.kept.end(), "Coins")) {
            EXPECT_EQ(store->getInt("Coins"), 777) << "never a number read short";
        }
        const bool whole = std::string(c.what) == "whole";
        EXPECT_EQ(slot->keptAside.size(), whole ? 0u : 1u);
        if (!whole) {
            EXPECT_EQ(slot->keptAside[0], c.text) << "the damaged text is kept whole";
            ASSERT_EQ(engine.log().lines().size(), 1u);
            EXPECT_NE(engine.log().lines()[0].text.find("kept aside"), std::string::npos);
            // The assertion comes first because the next line dereferences the result. Even "not a
            // save at all" must end as a whole snapshot, one with no keys in it.
            ASSERT_TRUE(SnapshotSettings::decode(*slot->text)) << "the repaired save is stored whole";
            EXPECT_EQ(SnapshotSettings::decode(*slot->text)->size(), c.kept.size());
        }
        // Once the damaged text is kept aside and the repair stored, the store writes to the slot
        // as usual again.
        store->setInt("Coins", 7);
        EXPECT_EQ(reopen(*slot)->getInt("Coins"), 7);
    }
}

TEST(SnapshotSettings, ADamagedSaveThatCannotBeKeptAsideIsNeverWrittenOver) {
    const std::string good = SnapshotSettings::encode(threeKeys());
    // Only the Name line is spoiled ("Ava" becomes "Avx"), so Coins can still be read as 777
    // below.
    const std::string damaged = changedAt(good, "string\tName\tAva", 'x');
    Engine engine;
    auto slot = std::make_unique<MemorySlot>();
    slot->text = damaged;
    slot->failKeepAside = true;  // the storage is full
    MemorySlot* raw = slot.get();
    SnapshotSettings store(std::move(slot));
    store.reportTo(engine.log());
    EXPECT_EQ(store.getInt("Coins"), 777);
    store.setInt("Coins", 800);
    {
        auto tx = store.transaction();
        store.setInt("FloorLevel", 2);
        // Commit reports success here although nothing reaches the slot: from the start this store
        // works in memory only. Compare the refused write in the next test, where the commit that
        // meets the failure returns false.
        EXPECT_TRUE(tx.commit()) << "the session goes on in memory";
    }
    EXPECT_EQ(store.getInt("Coins"), 800);
    EXPECT_EQ(*raw->text, damaged) << "the only copy of the damaged save is not overwritten";
    EXPECT_EQ(raw->writes, 0);
    ASSERT_EQ(engine.log().lines().size(), 1u);
    const std::string said = engine.log().lines()[0].text;
    EXPECT_NE(said.find("no copy of them could be kept aside"), std::string::npos) << said;
    EXPECT_NE(said.find("left as they are"), std::string::npos) << said;
    EXPECT_EQ(said.find("a copy of them is kept aside"), std::string::npos) << "it does not say what did not happen";
}

TEST(SnapshotSettings, ARefusedWriteLeavesTheOldSaveWholeAndTheSessionGoesOnInMemory) {
    Engine engine;
    auto [slot, store] = open();
    store->reportTo(engine.log());
    store->setInt("Coins", 10);
    // A copy of the text, to be compared at the end with what the slot holds after the refusal.
    const std::string saved = *slot->text;
    slot->failWrites = true;
    {
        auto purchase = store->transaction();
        store->setInt("Coins", 2);
        store->setInt("WallLevel", 3);
        // This is the write that finds the slot refusing, so both values are rolled back together:
        // Coins returns to 10 and WallLevel is gone. A purchase can thus never take the coins
        // without giving the level.
        EXPECT_FALSE(purchase.commit()) << "a transaction that cannot be stored whole did not happen";
    }
    EXPECT_EQ(store->getInt("Coins"), 10);
    EXPECT_FALSE(store->hasKey("WallLevel"));

    slot->failWrites = false;  // storage may come back; the session stays in memory all the same
    store->setInt("Coins", 99);
    {
        auto paid = store->transaction();
        store->setInt("FloorLevel", 1);
        // After the refusal the store no longer turns to the slot, so this commit succeeds in
        // memory, while the slot keeps the text from when Coins was 10.
        EXPECT_TRUE(paid.commit());
    }
    EXPECT_EQ(store->getInt("Coins"), 99);
    EXPECT_EQ(store->getInt("FloorLevel"), 1);
    EXPECT_EQ(*slot->text, saved) << "the slot holds the last whole save";
    EXPECT_EQ(engine.log().lines().size(), 1u) << "one line for the refusal, not one per write";
}

TEST(SnapshotSettings, StoredValuesKeepTheirType) {
    auto [slot, store] = open();
    store->setInt("Coins", 5);
    store->setFloat("Volume", 0.5f);
    store->setString("Name", "Ava");
    EXPECT_EQ(store->stored("Coins")->type, SettingsStore::Stored::Type::Int);
    EXPECT_EQ(store->stored("Coins")->i, 5);
    EXPECT_EQ(store->stored("Volume")->type, SettingsStore::Stored::Type::Float);
    // 0.5 is exact in both float and double, so the widened value can be compared strictly.
    EXPECT_DOUBLE_EQ(store->stored("Volume")->r, 0.5);
    EXPECT_EQ(store->stored("Name")->t, "Ava");
    EXPECT_FALSE(store->stored("Missing").has_value());
    // The checked reads of the store work on it too: an out-of-range level is repaired.
    store->setInt("FloorLevel", 40);
    Engine engine;
    // 40 is above the upper limit 5, so the read gives 5. It also writes the 5 back, which the
    // reopened store confirms.
    EXPECT_EQ(store->getIntWithin("FloorLevel", 0, 0, 5), 5);
    EXPECT_EQ(reopen(*slot)->getInt("FloorLevel"), 5);
}

}  // namespace
}  // namespace cs
