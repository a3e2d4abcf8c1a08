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
    auto path = (std::filesystem::temp_directory_path() / "cs_settings_test.db").string();
    std::filesystem::remove(path);
    {
        auto s = SettingsStore::openFile(path);
        s->SetInt("totalCoinsValue", 125);
        s->SetFloat("unlockBar", 0.75f);
        s->SetString("LastRewardTime", "2026-12-22 10:00:00");
        s->SetInt("gone", 1);
        s->DeleteKey("gone");
    }
    auto s = SettingsStore::openFile(path);
    EXPECT_EQ(s->GetInt("totalCoinsValue"), 125);
    EXPECT_FLOAT_EQ(s->GetFloat("unlockBar"), 0.75f);
    EXPECT_EQ(s->GetString("LastRewardTime"), "2026-12-22 10:00:00");
    EXPECT_FALSE(s->HasKey("gone"));
    EXPECT_EQ(s->GetInt("missing", 1), 1);
    std::filesystem::remove(path);
}

TEST(Settings, KeysAreDataNotSql) {
    auto s = SettingsStore::openInMemory();
    const std::string nasty = "x'); DROP TABLE settings; --";
    s->SetInt(nasty, 3);
    s->SetInt("plain", 4);
    EXPECT_EQ(s->GetInt(nasty), 3);
    EXPECT_EQ(s->GetInt("plain"), 4);
    EXPECT_EQ(s->all().size(), 2u);
}

TEST(Settings, AKeyHoldsOneTypeAndAnotherTypeReadsAsTheFallback) {
    auto s = SettingsStore::openInMemory();
    s->SetInt("k", 5);
    EXPECT_FLOAT_EQ(s->GetFloat("k", -1), -1);
    s->SetString("k", "text");
    EXPECT_EQ(s->GetInt("k", 9), 9);
    EXPECT_TRUE(s->HasKey("k"));
}

TEST(Settings, AnUnopenableFileFallsBackToMemoryWithALogLine) {
    TestWorld w;
    auto s = SettingsStore::openFile("/nonexistent-dir/for/sure/settings.db");
    s->SetInt("a", 1);
    EXPECT_EQ(s->GetInt("a"), 1);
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
    for (auto& [v, n] : seen) EXPECT_GT(n, 800) << v;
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
    EXPECT_FALSE(w.platform().OpenURL("ftp://files.example/x"));
    EXPECT_TRUE(w.platform().OpenURL("https://casestudio.example/privacy"));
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
