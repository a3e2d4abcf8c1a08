/*
 * Drives the startup of analytics in a simulated game world and reads back what the recorder kept.
 * The first test sets a parts status before the scene loads and checks whether collection switches
 * on. The other two load the splash scene, once with the privacy pop-up unanswered and once with
 * acceptance already stored, then report events and compare the recorded lines. Events reported
 * before collection is on leave no line, so each of these two tests confirms that state before
 * relying on later events.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "engine/platform/Settings.h"
#include "game/analytics/GameEvents.h"
#include "game/analytics/Initialize_Analytics.h"
#include "game/shell/GameManager.h"
#include "game/shop/UpgradeShop.h"
#include "sdk/analytics/Recorder.h"

using namespace cs;
using cs::testing::GameWorld;
using analytics::PartsStatus;
using analytics::Recorder;

namespace {

// Matches after the first space, so a leading token is skipped: "x session_start" matches the
// prefix "session_start". A line without a space never matches.
bool anyLineStartsWith(const std::vector<std::string>& lines, const std::string& prefix, const std::string& part = "") {
    for (auto& l : lines) {
        auto at = l.find(' ');
        if (at != std::string::npos && l.compare(at + 1, prefix.size(), prefix) == 0 &&
            l.find(part) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

TEST(AnalyticsStartup, SwitchesCollectionOnOnlyWhenThePartsAreAvailable) {
    struct Case {
        PartsStatus status;
        bool collects;
    };
    const Case cases[] = {
        {PartsStatus::Available, true},         {PartsStatus::MissingParts, false},
        {PartsStatus::OutdatedParts, false},    {PartsStatus::PartsSwitchedOff, false},
        {PartsStatus::PartsUpdating, false},    {PartsStatus::UnknownFailure, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(analytics::nameOf(c.status));
        // A new world for each status keeps the log and the recorder's state from carrying over
        // into the next case.
        GameWorld w;
        Recorder& recorder = Recorder::of(w.engine());
        recorder.setPartsStatus(c.status);
        w.loadFixture([](Scene& s) { s.create("Analytics").add<Initialize_Analytics>(); });
        w.step(2);  // the check starts with the scene; its answer comes a frame later
        EXPECT_EQ(recorder.collecting(), c.collects);
        int errors = 0;
        for (auto& l : w.log().lines()) {
            if (l.level != LogLevel::Error) continue;
            ++errors;
            // A refused start must log exactly one error, and its text has to contain the status
            // name.
            EXPECT_NE(l.text.find(analytics::nameOf(c.status)), std::string::npos) << l.text;
        }
        EXPECT_EQ(errors, c.collects ? 0 : 1);
        EXPECT_EQ(w.log().contains("Enabling data collection."), c.collects);
    }
}

TEST(AnalyticsStartup, NothingIsRecordedBeforeThePrivacyAcceptance) {
    GameWorld w;
    Recorder& recorder = Recorder::of(w.engine());
    w.load("Splash");
    w.runFor(3);
    // Whatever the game reports while the pop-up waits is dropped.
    events::caseStarted(w.engine(), 0);
    events::purchased(w.engine(), "foorPlayerPref", 150);
    EXPECT_FALSE(recorder.collecting());
    EXPECT_TRUE(recorder.lines().empty());

    w.tap(w.object("AcceptButton"));
    w.step(3);
    EXPECT_TRUE(recorder.collecting());
    w.runFor(1);
    events::caseStarted(w.engine(), 4);
    auto lines = recorder.lines();
    // The two events reported before acceptance would make this four. Stopping here on a mismatch
    // also protects the indexing below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(anyLineStartsWith({lines[0]}, "session_start"));
    EXPECT_TRUE(anyLineStartsWith({lines[1]}, "case_started mode=marble"));
}

TEST(AnalyticsStartup, TheGameReportsItsPurchasesAdsCasesAndClaims) {
    GameWorld w;
    // Stored before the splash loads, so collection starts without a tap on the accept button.
    w.settings().setInt("AcceptPrivacy", 1);
    Recorder& recorder = Recorder::of(w.engine());
    w.load("Splash");
    w.runFor(0.5);
    ASSERT_TRUE(recorder.collecting());
    w.runFor(3);  // the main menu, with the ads loaded

    GameManager::Instance(w.engine()).AddCoins(1000);
    UpgradeShop* shop = findFirst<UpgradeShop>(w.engine());
    ASSERT_NE(shop, nullptr);
    shop->BuyFloorUpgrade();
    AdsController::Instance.in(w.engine())->ShowInterstitialAd();
    w.step(3);
    events::caseFinished(w.engine(), 1, 114, true);
    events::dailyClaimed(w.engine(), 3, 150);

    auto lines = recorder.lines();
    // The prefix ends at "price=", so the test holds whatever the upgrade costs.
    EXPECT_TRUE(anyLineStartsWith(lines, "purchase item=foorPlayerPref price="));
    EXPECT_TRUE(anyLineStartsWith(lines, "ad_shown format=interstitial"));
    // Mode 1 is written as acrylic and the flag true as "doubled=yes".
    EXPECT_TRUE(anyLineStartsWith(lines, "case_finished mode=acrylic coins=114 doubled=yes"));
    EXPECT_TRUE(anyLineStartsWith(lines, "daily_claim day=3 coins=150"));
}
