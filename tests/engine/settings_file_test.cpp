/*
 * Checks what the settings store does with a save that is damaged, foreign, empty, read-only, on a
 * failing disk or beside another database's journal, and how its transactions commit, nest and
 * undo. The save tests put a file at the fixture's save path, open it as a store, then compare the
 * values read, the error lines, the file's bytes and the names set aside. Cases that change the
 * user or the disk layer run in a child, which answers with an exit code; the parent then judges
 * what is left on disk.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/Random.h"
#include "engine/headless/TestWorld.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SqliteSettings.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FaultyDiskVfs.h"
#include "tests/support/SaveFolder.h"

using namespace cs;
using cs::testing::SaveFolder;
namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bytes;
}

std::string garbage(size_t n, uint64_t seed) {
    Random r(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(r.range(0, 256));
    return s;
}

// A save of this game with a balance of 125 and enough keys to fill several pages.
void writeSoundSave(const fs::path& p) {
    std::unique_ptr<SettingsStore> s = SqliteSettings::open(p.string());  // the file as a save leaves it
    // One transaction makes all 201 keys a single change. It is declared after the store, so it
    // ends first, and the store goes on return, before a caller cuts or copies the file.
    auto tx = s->transaction();
    s->setInt("totalCoinsValue", 125);
    for (int i = 0; i < 200; ++i) s->setString("note" + std::to_string(i), std::string(40, 'a' + i % 26));
    ASSERT_TRUE(tx.commit());
}

std::vector<LogLine> errors(Log& log) {
    std::vector<LogLine> out;
    for (auto& l : log.lines())
        if (l.level == LogLevel::Error) out.push_back(l);
    return out;
}

// A name counts when it begins with the save's own name and `.damaged-`: rfind from position 0 can
// match at the start only. A journal set aside under such a name counts too. The order is the
// directory's, which is unspecified.
std::vector<fs::path> asideOf(const fs::path& save) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(save.parent_path()))
        if (e.path().filename().string().rfind(save.filename().string() + ".damaged-", 0) == 0) out.push_back(e.path());
    return out;
}

// One way to spoil a save. `make` gets a path where nothing exists yet and must leave the bad file
// or folder there.
struct BadSave {
    const char* name;
    std::function<void(const fs::path&)> make;
};

const BadSave kBadSaves[] = {
    {"GarbageBytes", [](const fs::path& p) { writeBytes(p, garbage(3000, 5)); }},
    {"TinyGarbage", [](const fs::path& p) { writeBytes(p, "not a save\n"); }},
    {"TruncatedToHalf",
     [](const fs::path& p) {
         writeSoundSave(p);
         // The header at the front survives and still describes the full database, but half the
         // pages are gone.
         fs::resize_file(p, fs::file_size(p) / 2);
     }},
    {"TruncatedInsideTheHeader",
     [](const fs::path& p) {
         writeSoundSave(p);
         fs::resize_file(p, 60);
     }},
    {"ValidHeaderGarbageBody",
     [](const fs::path& p) {
         writeSoundSave(p);
         std::string b = bytesOf(p);
         // Keeps SQLite's 100-byte header and the old file size, so the file looks like a database
         // until its pages are read.
         writeBytes(p, b.substr(0, 100) + garbage(b.size() - 100, 9));
     }},
    {"ForeignSchema",
     [](const fs::path& p) {
         sqlite3* db = nullptr;
         sqlite3_open(p.string().c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 3)",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
    {"ForeignTableOfTheSameName",
     [](const fs::path& p) {
         sqlite3* db = nullptr;
         sqlite3_open(p.string().c_str(), &db);
         // Has the table's name but not its columns: there is no ivalue, for example, which
         // strayJournal updates in a real save. A check of the name alone would accept this file.
         sqlite3_exec(db, "CREATE TABLE settings (name TEXT, value TEXT)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
    {"Folder",
     [](const fs::path& p) {
         fs::create_directories(p);
         writeBytes(p / "inside.txt", "kept");
     }},
};

}  // namespace

// Each case starts in an empty folder: the bad save is opened, written to 20 times, closed and
// opened again. Twenty writes may give one error line only, and that line must name the copy. The
// last write, 20 * 10 = 200, must be what the second open reads.
TEST_F(SaveFolder, ABadSaveIsSetAsideWithOneLineAndTheSessionIsSavedToANewFile) {
    for (const BadSave& bad : kBadSaves) {
        SCOPED_TRACE(bad.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        bad.make(save);
        bool wasFolder = fs::is_directory(save);
        std::string original = wasFolder ? "" : bytesOf(save);

        TestWorld w;
        auto s = SettingsStore::openFile(save.string());
        s->reportTo(w.log());
        EXPECT_EQ(s->getInt("totalCoinsValue", -1), -1) << "nothing of the bad file is read";
        for (int i = 1; i <= 20; ++i) s->setInt("totalCoinsValue", i * 10);
        auto lines = errors(w.log());
        ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines[1].text);
        auto aside = asideOf(save);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(lines[0].text.find("kept as " + aside[0].string()), std::string::npos) << lines[0].text;
        if (wasFolder) EXPECT_EQ(bytesOf(aside[0] / "inside.txt"), "kept");
        else EXPECT_EQ(bytesOf(aside[0]), original) << "the bad file is kept as it was";

        s.reset();
        w.log().clear();
        auto again = SettingsStore::openFile(save.string());
        EXPECT_EQ(again->getInt("totalCoinsValue"), 200) << "the session's progress is in the new file";
        EXPECT_TRUE(errors(w.log()).empty());
        EXPECT_EQ(asideOf(save).size(), 1u);
    }
}

TEST_F(SaveFolder, SetAsideNamesNeverReplaceAnEarlierOne) {
    TestWorld w;
    for (int i = 0; i < 3; ++i) {
        writeBytes(save, garbage(500, static_cast<uint64_t>(i)));
        // The temporary store ends with this statement, so it is gone before the next pass writes
        // garbage over its new file.
        SettingsStore::openFile(save.string())->setInt("n", i);
    }
    EXPECT_EQ(asideOf(save).size(), 3u);
}

TEST_F(SaveFolder, AnEmptyFileIsANewSaveNotADamagedOne) {
    writeBytes(save, "");
    TestWorld w;
    SettingsStore::openFile(save.string())->setInt("totalCoinsValue", 5);
    EXPECT_TRUE(errors(w.log()).empty());
    EXPECT_TRUE(asideOf(save).empty());
    EXPECT_EQ(SettingsStore::openFile(save.string())->getInt("totalCoinsValue"), 5);
}

// A file or folder that cannot be written: its values are read, the session runs on in
// memory, and one line says so. Run in a child that is not root, for whom file modes hold.
TEST_F(SaveFolder, AnUnwritableSaveIsReadIntoMemoryWithOneLine) {
    // The mode bits put on the folder and on the save. The first case blocks the file itself, the
    // second blocks making files beside it, such as SQLite's journal.
    struct Case {
        const char* name;
        fs::perms folder, file;
    };
    const Case cases[] = {
        {"ReadOnlyFile", fs::perms::all, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
        {"ReadOnlyFolder", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec,
         fs::perms::all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Deleting a file needs write access to its folder, so the folder is opened up before the
        // old save is removed.
        fs::permissions(dir, fs::perms::all);
        fs::remove_all(save);
        writeSoundSave(save);
        std::string original = bytesOf(save);
        fs::permissions(save, c.file);
        fs::permissions(dir, c.folder);
        const bool asRoot = geteuid() == 0;
        // Checks inside the child come out as exit codes: 77 means the case cannot run here, and
        // 10 to 14 tell which check failed.
        auto end = cs::testing::runInChild([&] {
            if (!cs::testing::dropRoot()) return 77;
            if (!asRoot && access(save.c_str(), W_OK) == 0 && c.file != fs::perms::all) return 77;
            TestWorld w;
            auto s = SettingsStore::openFile(save.string());
            s->reportTo(w.log());
            if (s->getInt("totalCoinsValue") != 125) return 10;
            for (int i = 1; i <= 20; ++i) {
                auto tx = s->transaction();
                s->setInt("totalCoinsValue", 125 + i);
                // Commits still succeed, now against memory: after 20 of them the value is 125 +
                // 20 = 145.
                if (!tx.commit()) return 11;
            }
            if (s->getInt("totalCoinsValue") != 145) return 12;
            auto lines = errors(w.log());
            if (lines.size() != 1) return 13;
            if (lines[0].text.find("in memory") == std::string::npos) return 14;
            return 0;
        });
        if (end.exited && end.code == 77) GTEST_SKIP() << "cannot give up root here";
        EXPECT_TRUE(end.exited);
        EXPECT_EQ(end.code, 0);
        fs::permissions(dir, fs::perms::all);
        EXPECT_EQ(bytesOf(save), original) << "the file is left as it was";
        EXPECT_TRUE(asideOf(save).empty()) << "a sound file is never set aside";
    }
}

// The disk stops taking writes during a session: the change under way is dropped whole, one
// line says so, and the session goes on in memory with the values it had.
TEST_F(SaveFolder, ADiskThatStopsTakingWritesDropsTheOpenChangeAndGoesOnInMemory) {
    writeSoundSave(save);
    auto end = cs::testing::runInChild([&] {
        // SQLite ties a database to its VFS when it is opened, so the faulty layer has to be
        // installed before the store opens.
        cs::testing::FaultyDiskVfs::install();
        TestWorld w;
        // The file under the game's store, which takes each change as one transaction.
        std::unique_ptr<SettingsStore> s = SqliteSettings::open(save.string());
        s->reportTo(w.log());
        if (s->getInt("totalCoinsValue") != 125) return 9;  // reads from the file before the switch
        cs::testing::FaultyDiskVfs::armFailing(1);
        auto purchase = s->transaction();
        s->setInt("totalCoinsValue", 5);
        s->setInt("foorPlayerPref", 1);
        // This store's commit depends on the disk, so the failure shows in its result. Both writes
        // are undone together: the coins are 125 again, not 5, and the new key is gone.
        if (purchase.commit()) return 10;
        if (s->getInt("totalCoinsValue") != 125 || s->hasKey("foorPlayerPref")) return 11;
        for (int i = 1; i <= 20; ++i) s->setInt("totalCoinsValue", 125 + i);
        auto later = s->transaction();
        s->setInt("foorPlayerPref", 1);
        if (!later.commit()) return 12;
        if (s->getInt("totalCoinsValue") != 145 || s->getInt("foorPlayerPref") != 1) return 13;
        auto lines = errors(w.log());
        if (lines.size() != 1 || lines[0].text.find("in memory") == std::string::npos) return 14;
        return 0;
    });
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 0);
    // Opened in the parent, outside the child's faulty layer. Neither the dropped 5 nor the 145
    // held in memory may be in the file.
    auto s = SettingsStore::openFile(save.string());
    EXPECT_EQ(s->getInt("totalCoinsValue"), 125) << "the file keeps its last sound state";
    EXPECT_TRUE(asideOf(save).empty());
}

// Goes through the ways a transaction can end: dropped, nested with the inner or the outer one
// dropped, and moved. Going out of scope without a commit puts back the values from its start,
// which for a new key means no key.
TEST(SettingsTransaction, WritesAreKeptTogetherOrUndoneTogether) {
    auto s = SettingsStore::openInMemory();
    s->setInt("coins", 100);
    {
        auto tx = s->transaction();
        s->setInt("coins", 60);
        s->setInt("level", 1);
        EXPECT_EQ(s->getInt("coins"), 60) << "a transaction reads its own writes";
    }  // not committed
    EXPECT_EQ(s->getInt("coins"), 100);
    EXPECT_FALSE(s->hasKey("level"));

    {
        auto outer = s->transaction();
        s->setInt("coins", 60);
        {
            auto inner = s->transaction();
            s->setInt("level", 1);
        }  // only the inner writes are undone
        {
            auto inner = s->transaction();
            s->setFloat("bar", 0.25f);
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(s->getInt("coins"), 60);
    EXPECT_FALSE(s->hasKey("level"));
    EXPECT_FLOAT_EQ(s->getFloat("bar"), 0.25f);

    {
        auto outer = s->transaction();
        // Declared second, so it ends first. Its commit hands the 1 to the outer transaction only,
        // and when that one ends uncommitted the coins go from 1 back to 60.
        auto inner = s->transaction();
        s->setInt("coins", 1);
        EXPECT_TRUE(inner.commit());
    }  // the outer one undoes the committed inner one too
    EXPECT_EQ(s->getInt("coins"), 60);

    auto tx = s->transaction();
    s->setInt("coins", 7);
    auto moved = std::move(tx);
    EXPECT_FALSE(tx.commit()) << "a moved-from transaction commits nothing";
    EXPECT_TRUE(moved.commit());
    EXPECT_EQ(s->getInt("coins"), 7);
}

TEST(SettingsTransaction, ACommittedGroupIsOnDisk) {
    auto path = (fs::temp_directory_path() / ("cs_tx_" + std::to_string(getpid()) + ".db")).string();
    fs::remove(path);
    {
        auto s = SettingsStore::openFile(path);
        auto tx = s->transaction();
        s->setInt("a", 1);
        s->setInt("b", 2);
        EXPECT_TRUE(tx.commit());
        // Declared after the store, so it ends first and the 9 is undone while the store is still
        // there.
        auto open = s->transaction();
        s->setInt("a", 9);
    }  // the second group ends without commit
    auto s = SettingsStore::openFile(path);
    EXPECT_EQ(s->getInt("a"), 1);
    EXPECT_EQ(s->getInt("b"), 2);
    fs::remove(path);
}

// A start that changes nothing writes nothing: the save's first page is never rewritten, so a
// power cut at start cannot tear it. A new file is made whole.
TEST_F(SaveFolder, OpeningAnExistingSaveWritesNoByteOfIt) {
    writeSoundSave(save);
    const std::string before = bytesOf(save);
    auto end = cs::testing::runInChild([&] {
        TestWorld w;
        for (int start = 0; start < 3; ++start) {
            auto s = SettingsStore::openFile(save.string());
            if (s->getInt("totalCoinsValue") != 125) return 10;
        }
        return errors(w.log()).empty() ? 0 : 11;
    });
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 0);
    EXPECT_EQ(bytesOf(save), before) << "not a byte of the save changed";
    EXPECT_FALSE(fs::exists(dir / "settings.db-journal"));
}

namespace {

// A journal of another database of this game, left in the middle of a change that would turn
// its balance back to `coins`: what SQLite would roll into any database it finds it beside.
std::string strayJournal(const fs::path& folder, int coins) {
    const fs::path other = folder / "other.db";
    {
        std::unique_ptr<SettingsStore> s = SqliteSettings::open(other.string());
        s->setInt("totalCoinsValue", coins);
        s->setInt("foorPlayerPref", 4);
    }
    sqlite3* db = nullptr;
    sqlite3_open(other.string().c_str(), &db);
    // With synchronous off, SQLite marks the journal as usable from the start, with no sync to
    // wait for. The UPDATE and the CREATE TABLE make it keep the old settings rows and the old
    // schema page, so rolling it in would bring back `coins`.
    sqlite3_exec(db,
                 "PRAGMA synchronous = OFF; BEGIN; UPDATE settings SET ivalue = 1; CREATE TABLE more (a); "
                 "INSERT INTO more VALUES (1)",
                 nullptr, nullptr, nullptr);
    std::string journal = bytesOf(other.string() + "-journal");
    sqlite3_close(db);  // rolls the change back; the copy taken above stays as it was
    fs::remove(other);
    return journal;
}

}  // namespace

// A journal at this name looks to SQLite like an unfinished change of the save. Rolled in, it
// would make the balance 999999 and bring in foorPlayerPref, which codes 10 and 11 catch. The
// later write of 130 shows that the store still reaches the file once the journal is out of the
// way.
TEST_F(SaveFolder, AJournalOfAnotherDatabaseIsSetAsideNotRolledIntoTheSave) {
    writeSoundSave(save);
    const std::string journal = strayJournal(dir, 999999);
    // Guards the test itself: with an empty journal there would be nothing to roll in, and the
    // balance check would prove nothing.
    ASSERT_GT(journal.size(), 512u);
    writeBytes(save.string() + "-journal", journal);
    const std::string before = bytesOf(save);
    auto end = cs::testing::runInChild([&] {
        TestWorld w;
        std::unique_ptr<SettingsStore> s = SqliteSettings::open(save.string());  // the file itself, under the game's store
        s->reportTo(w.log());
        if (s->getInt("totalCoinsValue") != 125) return 10;  // the player's keys, not the other's
        if (s->hasKey("foorPlayerPref")) return 11;
        auto lines = errors(w.log());
        if (lines.size() != 1 || lines[0].text.find("belongs to another database") == std::string::npos) return 12;
        s->setInt("totalCoinsValue", 130);
        return 0;
    });
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 0);
    EXPECT_FALSE(fs::exists(save.string() + "-journal"));
    std::vector<fs::path> kept;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find("-journal") != std::string::npos) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].filename().string().rfind("settings.db.damaged-", 0), 0u) << kept[0];
    EXPECT_EQ(bytesOf(kept[0]), journal) << "kept as it was";
    EXPECT_EQ(SettingsStore::openFile(save.string())->getInt("totalCoinsValue"), 130);
}
