/*
 * Checks small engine services one by one: the settings store, the random numbers, the address
 * filter, the simulated network state and the log. The settings tests write through one store and
 * read back, in one case through a second store opened on the same file. Where a service reports a
 * problem, a TestWorld supplies the log and the test looks for the line there. The tests share no
 * state, so their order does not matter.
 */
#include "tests/TempPath.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/core/Random.h"
#include "engine/headless/TestWorld.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

using namespace cs;

TEST(Settings, ValuesSurviveClosingAndReopeningTheFile) {
    auto path = cs::testing::tempPath("cs_settings_test.db").string();
    // A file left by an earlier run would bring its own keys into the test.
    std::filesystem::remove(path);
    {
        // The block ends this store before the next one opens the file, so the values below come
        // from the file and not from memory.
        auto s = SettingsStore::openFile(path);
        s->setInt("totalCoinsValue", 125);
        s->setFloat("unlockBar", 0.75f);
        s->setString("LastRewardTime", "2026-12-22 10:00:00");
        s->setInt("gone", 1);
        // Written and then deleted in the same session, to show that the deletion lasts through
        // reopening too.
        s->deleteKey("gone");
    }
    auto s = SettingsStore::openFile(path);
    EXPECT_EQ(s->getInt("totalCoinsValue"), 125);
    EXPECT_FLOAT_EQ(s->getFloat("unlockBar"), 0.75f);
    EXPECT_EQ(s->getString("LastRewardTime"), "2026-12-22 10:00:00");
    EXPECT_FALSE(s->hasKey("gone"));
    EXPECT_EQ(s->getInt("missing", 1), 1);
    std::filesystem::remove(path);
}

TEST(Settings, KeysAreDataNotSql) {
    auto s = SettingsStore::openInMemory();
    // Pasted into a statement as text, the quote would end the string and the rest would run as
    // SQL. Two keys in all() at the end show that the table is still there.
    const std::string nasty = "x'); DROP TABLE settings; --";
    s->setInt(nasty, 3);
    s->setInt("plain", 4);
    EXPECT_EQ(s->getInt(nasty), 3);
    EXPECT_EQ(s->getInt("plain"), 4);
    EXPECT_EQ(s->all().size(), 2u);
}

TEST(Settings, AKeyHoldsOneTypeAndAnotherTypeReadsAsTheFallback) {
    auto s = SettingsStore::openInMemory();
    s->setInt("k", 5);
    EXPECT_FLOAT_EQ(s->getFloat("k", -1), -1);
    // Writing a string replaces the integer under the same key, so getInt then gives its fallback
    // 9 although hasKey is true.
    s->setString("k", "text");
    EXPECT_EQ(s->getInt("k", 9), 9);
    EXPECT_TRUE(s->hasKey("k"));
}

TEST(Settings, AnUnopenableFileFallsBackToMemoryWithALogLine) {
    TestWorld w;
    auto s = SettingsStore::openFile("/nonexistent-dir/for/sure/settings.db");
    // openFile is given no log, so a failure to open can reach this one only after reportTo has
    // named it.
    s->reportTo(w.log());
    s->setInt("a", 1);
    EXPECT_EQ(s->getInt("a"), 1);
    auto lines = w.log().lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().level, LogLevel::Error);
}

TEST(Random, IntegerRangeExcludesTheUpperBoundAndCoversTheRest) {
    Random r(42);
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) seen[r.range(0, 3)]++;
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.count(3), 0u);
    // 3000 draws over three values average 1000 each; 800 leaves room for chance, and the fixed
    // seed makes the outcome repeat.
    for (auto& [v, n] : seen) EXPECT_GT(n, 800) << v;
    // An empty range gives its lower bound, although the upper bound is otherwise excluded.
    EXPECT_EQ(r.range(5, 5), 5);
    for (int i = 0; i < 500; ++i) {
        int v = r.range(25, 100);
        ASSERT_GE(v, 25);
        ASSERT_LE(v, 99);
    }
}

TEST(Random, RealRangeStaysInsideBothBoundsAndSeedsRepeat) {
    Random a(9), b(9);
    for (int i = 0; i < 1000; ++i) {
        float x = a.range(2.f, 4.f);
        ASSERT_GE(x, 2.f);
        ASSERT_LE(x, 4.f);
        // Both generators draw once in each round, so they stay in step and must agree exactly,
        // not just nearly.
        ASSERT_EQ(x, b.range(2.f, 4.f));
    }
}

TEST(Addresses, OnlyHttpAndHttpsWithAHostAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://casestudio.example/privacy", true},
        {"http://casestudio.example/terms?id=1", true},
        {"HTTPS://casestudio.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://host/a b", false},
        {"https://host/\n--flag", false},
        {"--help", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isOpenableAddress(c.url), c.ok) << c.url;
}

TEST(Addresses, ThePlatformRefusesWithALogLineAndRecordsWhatItOpens) {
    TestWorld w;
    EXPECT_FALSE(w.platform().openAddress("ftp://files.example/x"));
    EXPECT_TRUE(w.platform().openAddress("https://casestudio.example/privacy"));
    EXPECT_EQ(w.platform().openedAddresses, (std::vector<std::string>{"https://casestudio.example/privacy"}));
    EXPECT_FALSE(w.log().lines().empty());
}

TEST(Reachability, SimulatedOfflineWins) {
    TestWorld w;
    EXPECT_TRUE(w.platform().isNetworkReachable());
    w.platform().setSimulatedOffline(true);
    EXPECT_FALSE(w.platform().isNetworkReachable());
}

TEST(LogLines, HeadlessFormatCarriesTimeAndLevel) {
    EXPECT_EQ(formatLogLine({LogLevel::Info, "Click To Start", 12.35}), "12.350 I Click To Start");
    EXPECT_EQ(formatLogLine({LogLevel::Error, "oops", 0}), "0.000 E oops");
}

TEST(LogLines, WithASinkOnlyTheLastLinesAreKeptAndEveryLineIsHandedOn) {
    Log log;
    int handed = 0;
    for (int i = 0; i < 10; ++i) log.info("before the sink");
    log.setSink([&](const LogLine&) { ++handed; });
    // Five times the kept amount forces old lines out. The count may lie anywhere from
    // kKeptWithSink to twice that, so the log is free to trim in batches.
    const int lines = static_cast<int>(Log::kKeptWithSink) * 5;
    for (int i = 0; i < lines; ++i) log.info("line " + std::to_string(i));
    EXPECT_EQ(handed, lines);
    EXPECT_LE(log.lines().size(), 2 * Log::kKeptWithSink);
    EXPECT_GE(log.lines().size(), Log::kKeptWithSink);
    EXPECT_EQ(log.lines().back().text, "line " + std::to_string(lines - 1));
    // Lines from before the sink are dropped like others, and were not handed to it: handed counts
    // from setSink on.
    EXPECT_EQ(log.count("before the sink"), 0);

    Log kept;  // no sink: a test reads every line back
    for (int i = 0; i < lines; ++i) kept.info("x");
    EXPECT_EQ(kept.count("x"), lines);
}
