/*
 * Tests the ad service from request to reward: loading, showing, the pause flag, retries, expiry,
 * the lines it logs, and the shop's double coins that depend on it. The main fixture starts the
 * service alone in a scene and waits until its preloads have arrived, so a test can show an ad at
 * once. Tests then play the network's side by watching, clicking or closing the ad, and step the
 * engine so the events come through. Closing an ad starts two things that many tests time: a
 * reload, and a one second wait before the pause flag drops. The last fixture runs the service
 * beside a real scene to check what the player is told and paid.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GameWorld.h"
#include "game/ads/AdFormat.h"
#include "game/ads/RewardedVideoAdCaller.h"
#include "game/scenes/PaintScene.h"
#include "game/shell/GameManager.h"
#include "game/shell/UiManager.h"
#include "sdk/ads/FullScreenAd.h"
#include "sdk/ads/SampleUnits.h"

using namespace cs;
using cs::testing::GameWorld;
using ads::AdKind;

namespace {

// The ad service alone in a scene, started and with its three preloads answered.
struct AdsFixture : ::testing::Test {
    GameWorld w;
    // Set by SetUp and owned by the scene. The service outlives later scene loads, so the pointer
    // stays good across them.
    AdsController* ads = nullptr;

    void SetUp() override {
        w.loadFixture([this](Scene& s) {
            ads = &s.create("AdsObject").add<AdsController>();
            // None of these four ids is a sample unit, so a test can tell from a request which of
            // the two sets the service used.
            ads->BannerID = "casestudio-test/banner";
            ads->InterstitialID = "casestudio-test/interstitial";
            ads->RewardedID = "casestudio-test/rewarded";
            ads->AppOpenID = "casestudio-test/app-open";
        });
        // Answers take half a second, so this leaves ample time for the preloads to fill their
        // slots.
        w.runFor(1.5);
    }
    bool showing(AdKind kind) {
        auto s = w.network().showing();
        // The result is empty when nothing is on screen, and its kind may be read just when it is
        // not.
        return s && s->kind == kind;
    }
};

}  // namespace

TEST_F(AdsFixture, RewardCallbackRunsOnceWhenTheVideoIsWatchedToTheEnd) {
    ASSERT_TRUE(ads->rewardedAd.ad);
    int paid = 0;
    EXPECT_EQ(ads->ShowRewardedAd([&] { ++paid; }), AdsController::RewardedShow::Showing);
    w.step(2);
    ASSERT_TRUE(showing(AdKind::RewardedVideo));
    EXPECT_TRUE(AdsController::isPausedDueToAd.in(w.engine()));
    w.network().watchToEnd();
    w.step(2);
    // The reward is paid when the video has been watched, before it is closed. The same check
    // after the close makes sure that closing does not pay again.
    EXPECT_EQ(paid, 1);
    w.network().closeShowingAd();
    w.step(2);
    EXPECT_EQ(paid, 1);
    bool rewardLine = false;
    for (auto& l : w.log().lines())
        if (l.text.rfind("Rewarded ad rewarded the user. Type: ", 0) == 0) rewardLine = true;
    EXPECT_TRUE(rewardLine);
}

TEST_F(AdsFixture, AVideoClosedEarlyPaysNothingReleasesThePauseAfterASecondAndReloads) {
    int paid = 0;
    ads->ShowRewardedAd([&] { ++paid; });
    w.step(2);
    // Taken while the video is open, so the one request more that is expected afterwards can come
    // from nothing but the close.
    int rewardedRequests = w.network().requestCount(AdKind::RewardedVideo);
    w.network().closeShowingAd();
    w.step(2);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(AdsController::isPausedDueToAd.in(w.engine()));
    EXPECT_EQ(w.network().requestCount(AdKind::RewardedVideo), rewardedRequests + 1);
    // The two steps and 0.9 seconds end at about 0.93 seconds after the close, the 0.2 that follow
    // at about 1.13: the flag has to drop between them.
    w.runFor(0.9);
    EXPECT_TRUE(AdsController::isPausedDueToAd.in(w.engine()));
    w.runFor(0.2);
    EXPECT_FALSE(AdsController::isPausedDueToAd.in(w.engine()));
}

TEST_F(AdsFixture, NoRewardedAdReadyMeansNoCallbackAndANewLoad) {
    // Empties the slot as if no load had succeeded.
    ads->rewardedAd.ad.reset();
    int paid = 0;
    w.log().clear();
    EXPECT_EQ(ads->ShowRewardedAd([&] { ++paid; }), AdsController::RewardedShow::NoVideo);
    EXPECT_TRUE(w.log().contains("Requesting Rewarded ad."));
    // Long enough for the new video to arrive. The callback must have been dropped and not kept
    // for it, so nothing is paid and nothing opens by itself.
    w.runFor(2);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(w.network().showing());
}

TEST_F(AdsFixture, AnInterstitialNotReadyStartsALoadAndSaysSo) {
    // Unlike an emptied slot, this leaves an ad object in place that can no longer be shown. The
    // service has to notice that and not just test for null.
    ads->interstitialAd.ad->destroy();
    w.log().clear();
    ads->ShowInterstitialAd();
    auto lines = w.log().lines();
    ASSERT_GE(lines.size(), 2u);
    // The load is asked for before the message is written, so the order of the two lines is part
    // of the check.
    EXPECT_EQ(lines[0].text, "Requesting Interstitial ad.");
    EXPECT_EQ(lines[1].text, "Interstitial ad is not ready yet.");
}

TEST_F(AdsFixture, ResumingJustAfterAnAdShowsNoAppOpenAd) {
    ads->ShowInterstitialAd();
    w.step(2);
    w.network().watchToEnd();
    w.network().closeShowingAd();
    w.step(2);
    // Pausing and resuming is how the app leaves and returns. It happens here within a second of
    // the close, while the flag is still up, so the return belongs to the ad and not to the
    // player.
    w.engine().setPaused(true);
    w.engine().setPaused(false);
    w.step(2);
    EXPECT_FALSE(w.network().showing());
    // Past the one second hold, the same pause and resume counts as a real return and brings the
    // app-open ad.
    w.runFor(1.1);
    w.engine().setPaused(true);
    w.engine().setPaused(false);
    w.step(2);
    EXPECT_TRUE(showing(AdKind::WelcomeBack));
}

TEST_F(AdsFixture, AnAppOpenAdExpiresFourHoursAfterItLoaded) {
    using namespace std::chrono;
    // Each case loads a fresh ad, answered within a second of `loadedAt`, then resumes the app.
    const std::pair<minutes, bool> cases[] = {{hours(4) + minutes(1), false}, {hours(4) - minutes(1), true}};
    // The expired case runs first: it shows nothing, so no ad is left on screen when the second
    // case loads its own.
    for (auto [age, shown] : cases) {
        auto loadedAt = w.clock().now();
        ads->RequestAndLoadAppOpenAd();
        w.runFor(1);
        ASSERT_TRUE(ads->appOpenAd.ad);
        // Sets the clock straight to 241 or 239 minutes after the request. The ad arrived up to a
        // second later than that, which the minute on either side of the limit easily covers.
        w.clock().set(loadedAt + age);
        w.engine().setPaused(true);
        w.engine().setPaused(false);
        w.step(2);
        EXPECT_EQ(showing(AdKind::WelcomeBack), shown) << age.count() << " minutes after the load";
    }
}

TEST_F(AdsFixture, AppOpenShowFailuresBackOffAndAnOpeningResetsTheCount) {
    ads::AdNetworkConfig c = w.network().config();
    // Showing fails each time while loading goes on working, which is what keeps the loop below
    // supplied with ads.
    c.showFailRate = 1;
    w.network().configure(c);
    // The delay doubles with each failure in a row, from 2 to 64 seconds, and stays there: the
    // seventh would be 128 without the ceiling.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (double delay : expected) {
        ASSERT_TRUE(ads->appOpenAd.ad);
        ads->ShowAppOpenAd();
        w.step(2);  // the failure arrives
        // Read after the failure has arrived and before its delay is over, so the reload is not
        // yet in the count.
        int before = w.network().requestCount(AdKind::WelcomeBack);
        // The request must come in the window from 0.1 seconds before the delay to 0.1 after it.
        // For the third failure, with a delay of 8, nothing may be asked for at 7.9 and one
        // request must be there at 8.1.
        w.runFor(delay - 0.1);
        EXPECT_EQ(w.network().requestCount(AdKind::WelcomeBack), before) << delay;
        w.runFor(0.2);
        EXPECT_EQ(w.network().requestCount(AdKind::WelcomeBack), before + 1) << delay;
        // The reload succeeds and fills the slot for the next round, yet the next delay is still
        // longer: a good load does not reset the count, an ad that opens does.
        w.runFor(1);  // the reload arrives
    }
    c.showFailRate = 0;
    w.network().configure(c);
    ads->ShowAppOpenAd();
    w.step(2);
    EXPECT_EQ(ads->appOpenAd.retryAttempt, 0);
}

TEST_F(AdsFixture, SampleUnitsWhenTestAdsAreOn) {
    // One row per format, with the unit expected while test ads are off and the one expected while
    // they are on.
    struct Case {
        const AdFormat& format;
        const char* configured;
        const char* sample;
    };
    const Case cases[] = {
        {kBannerFormat, "casestudio-test/banner", ads::SampleUnits::kBanner},
        {kInterstitialFormat, "casestudio-test/interstitial", ads::SampleUnits::kInterstitial},
        {kRewardedFormat, "casestudio-test/rewarded", ads::SampleUnits::kRewardedVideo},
        {kAppOpenFormat, "casestudio-test/app-open", ads::SampleUnits::kWelcomeBack},
        {kRewardedInterstitialFormat, ads::SampleUnits::kRewardedBreak, ads::SampleUnits::kRewardedBreak},
    };
    // The rewarded interstitial has no id of its own to configure, so its row expects the sample
    // unit both times.
    for (const Case& c : cases) EXPECT_EQ(ads->unitFor(c.format), c.configured) << c.sample;
    ads->isTestAds = true;
    for (const Case& c : cases) EXPECT_EQ(ads->unitFor(c.format), c.sample);
    // Drops the preloads from the record, since they were made under the configured ids.
    w.network().clearRequests();
    ads->RequestAndLoadInterstitialAd();
    ads->RequestBannerAd();
    ads->RequestAndLoadRewardedAd();
    ads->RequestAndLoadAppOpenAd();
    ASSERT_EQ(w.network().requests().size(), 4u);
    // A position of 0 means that the unit begins with the sample account.
    for (auto& r : w.network().requests()) EXPECT_EQ(r.unit.rfind(ads::SampleUnits::kAccount, 0), 0u) << r.unit;
}

TEST_F(AdsFixture, ASecondServiceNeitherReplacesTheFirstNorSurvivesItsScene) {
    ASSERT_EQ(AdsController::Instance.in(w.engine()).get(), ads);
    // The second service is made in an ordinary scene while the first is still running.
    w.engine().scenes().registerScene("Later", [](Scene& s) { s.create("OtherAds").add<AdsController>(); });
    w.engine().scenes().load("Later");
    w.step(2);
    EXPECT_EQ(AdsController::Instance.in(w.engine()).get(), ads) << "the first one survived the load";
    w.engine().scenes().registerScene("Again", [](Scene& s) { s.create("Empty"); });
    w.engine().scenes().load("Again");
    w.step();
    // The next load takes the second service away with its scene, while the first one's object is
    // still found.
    EXPECT_EQ(w.find("OtherAds"), nullptr);
    EXPECT_NE(w.find("AdsObject"), nullptr);
}

TEST_F(AdsFixture, ThePauseFlagHoldsUntilASecondAfterAnInterstitialCloses) {
    ads->ShowInterstitialAd();
    w.step(2);
    EXPECT_TRUE(AdsController::isPausedDueToAd.in(w.engine()));
    w.network().watchToEnd();
    w.network().closeShowingAd();
    w.step(2);
    EXPECT_TRUE(w.log().contains("Interstitial ad closed."));
    w.runFor(0.9);
    EXPECT_TRUE(AdsController::isPausedDueToAd.in(w.engine()));
    // The flag is up at about 0.93 seconds after the close and down at about 1.13.
    w.runFor(0.2);
    EXPECT_FALSE(AdsController::isPausedDueToAd.in(w.engine()));
}

// An interstitial right after another kind of ad has shown: each one opens, holds the pause flag
// for as long as it is on screen and until a second after its own close, and is loaded again.
TEST_F(AdsFixture, AnInterstitialRightAfterAnotherKindOfAdHoldsThePauseForItself) {
    // The name labels a failure, and the function opens the ad that comes before the interstitial.
    struct Case {
        const char* first;
        std::function<void()> show;
    };
    const Case cases[] = {
        {"rewarded video", [this] { ads->ShowRewardedAd([] {}); }},
        {"app-open ad", [this] { ads->ShowAppOpenAd(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        w.runFor(2);  // every slot loaded again, the flag down
        ASSERT_FALSE(AdsController::isPausedDueToAd.in(w.engine()));
        c.show();
        w.step(2);
        ASSERT_TRUE(w.network().showing());
        w.network().watchToEnd();
        w.network().closeShowingAd();
        w.step(2);
        // Counted after the first ad has gone, so the later check sees just the reload caused by
        // the interstitial.
        int requests = w.network().requestCount(AdKind::Interstitial);

        // Half of the first ad's one second hold is still to run when the interstitial opens.
        w.runFor(0.5);
        ads->ShowInterstitialAd();
        w.step(2);
        ASSERT_TRUE(showing(AdKind::Interstitial));
        w.runFor(1);  // past the second after the first ad's close
        // About one and a half seconds after the first close. If that ad's wait still ended in
        // dropping the flag, it would have done so by now, under an interstitial that is on
        // screen.
        EXPECT_TRUE(AdsController::isPausedDueToAd.in(w.engine())) << "the interstitial is still on screen";
        // Closed without being watched to the end: the hold and the reload follow from the close
        // alone.
        w.network().closeShowingAd();
        w.step(2);
        EXPECT_EQ(w.network().requestCount(AdKind::Interstitial), requests + 1) << "loaded again";
        w.runFor(0.9);
        EXPECT_TRUE(AdsController::isPausedDueToAd.in(w.engine()));
        w.runFor(0.2);
        EXPECT_FALSE(AdsController::isPausedDueToAd.in(w.engine()));
    }
}

namespace {

// The lines written since the log was last cleared; "*" in an expected line stands for any text.
bool matches(const std::string& line, const std::string& pattern, size_t at = 0, size_t from = 0) {
    // The pattern is used up, so the line must be too. Without a star at its end, a pattern has to
    // cover the whole line.
    if (from == pattern.size()) return at == line.size();
    if (pattern[from] == '*') {
        // Tries each possible length for the star, from no characters to the whole rest of the
        // line, and takes the first that lets the remainder match. For a*c against abc it first
        // tries bc against c, which fails, then c against c, which fits.
        for (size_t k = at; k <= line.size(); ++k)
            if (matches(line, pattern, k, from + 1)) return true;
        return false;
    }
    // The length is tested first, so a line shorter than its pattern fails here without being read
    // past its end.
    return at < line.size() && line[at] == pattern[from] && matches(line, pattern, at + 1, from + 1);
}

// Compares the whole log with the expected lines in order, so the caller must clear it just before
// the events of interest. An extra line fails as surely as a missing one.
void expectLines(GameWorld& w, const std::vector<std::string>& expected) {
    std::vector<std::string> got;
    for (auto& l : w.log().lines()) got.push_back((l.level == LogLevel::Error ? "E " : "I ") + l.text);
    // Fatal, because the loop below reads both lists by the same index. The full log is printed,
    // since the count alone would not show which line was lost or added.
    ASSERT_EQ(got.size(), expected.size()) << ::testing::PrintToString(got);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(matches(got[i], expected[i])) << got[i] << " vs " << expected[i];
}

}  // namespace

// Each format's life on screen, line by line: loaded, shown, watched, closed and reloaded.
TEST_F(AdsFixture, EachFormatWritesItsOwnLinesAtEachEvent) {
    // The lines run from the opening to the end of the reload, so each row covers a full round of
    // its slot and leaves it filled again.
    struct Case {
        const char* name;
        std::function<void(AdsController&)> show;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"interstitial",
         [](AdsController& a) { a.ShowInterstitialAd(); },
         {"I Interstitial ad opening.", "I Interstitial ad recorded an impression.",
          "I Interstitial ad received a paid event. (currency: USD, value: *", "I Interstitial ad recorded a click.",
          "I Interstitial ad closed.", "I Requesting Interstitial ad.", "I Interstitial ad loaded."}},
        {"rewarded",
         [](AdsController& a) { (void)a.ShowRewardedAd(nullptr); },
         {"I Rewarded ad full screen content opened.", "I Rewarded ad recorded an impression.",
          "I Rewarded ad paid * USD.", "I Rewarded ad was clicked.",
          "I Rewarded ad rewarded the user. Type: coins, amount: 10.", "I Rewarded ad full screen content closed.",
          "I Requesting Rewarded ad.",
          "I Rewarded ad loaded with response : sample-* from casestudio-test/rewarded (*)"}},
        {"app open",
         [](AdsController& a) { a.ShowAppOpenAd(); },
         {"I App open ad opened.", "I App open ad recorded an impression.",
          "I App open ad received a paid event. (currency: USD, value: *", "I App open ad recorded a click.",
          "I App open ad closed.", "I Requesting App Open ad.",
          "I App Open ad loaded. Please background the app and return."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.runFor(1.5);  // the last reload is in, the pause flag released
        w.log().clear();
        // The rewarded row passes no callback. The reward line is still expected, as it does not
        // depend on anybody being paid.
        c.show(*ads);
        w.step(2);
        ASSERT_TRUE(w.network().showing());
        // The click comes before the end of the video because the expected lines have it before
        // the reward.
        w.network().clickShowingAd();
        w.network().watchToEnd();
        w.step(2);
        w.network().closeShowingAd();
        // The reload takes half a second, so its loaded line is in the log by now and nothing else
        // has followed it.
        w.runFor(1);
        expectLines(w, c.lines);
    }
}

TEST_F(AdsFixture, TheBannerAndTheRewardedInterstitialWriteTheirLines) {
    w.log().clear();
    ads->RequestBannerAd();
    w.runFor(1);
    // A banner is not a full-screen ad, so it is clicked by its unit and not through the ad that
    // is showing.
    w.network().clickBanner("casestudio-test/banner");
    w.step(3);
    // The impression and the paid event come from the banner being displayed. The click brings the
    // last three lines, opening and closing included.
    expectLines(w, {"I Requesting Banner ad.", "I Banner ad loaded.", "I Banner ad recorded an impression.",
                    "I Banner ad received a paid event. (currency: USD, value: *", "I Banner ad recorded a click.",
                    "I Banner ad opening.", "I Banner ad closed."});

    w.log().clear();
    ads->RequestAndLoadRewardedInterstitialAd();
    w.runFor(1);
    ASSERT_TRUE(ads->rewardedInterstitialAd.ad);
    EXPECT_EQ(w.network().requests().back().unit, ads::SampleUnits::kRewardedBreak);
    // Shown through the ad object itself. The lines expected below must therefore come from
    // handlers attached when the ad was loaded.
    ads->rewardedInterstitialAd.ad->show();
    w.step(2);
    w.network().closeShowingAd();
    w.step(2);
    expectLines(w, {"I Requesting Rewarded Interstitial ad.", "I Rewarded interstitial ad loaded.",
                    "I Rewarded interstitial ad opening.", "I Rewarded interstitial ad recorded an impression.",
                    "I Rewarded interstitial ad received a paid event. (currency: USD, value: *",
                    "I Rewarded interstitial ad closed."});
    // The newest request is still the one made above, so the close asked for nothing.
    EXPECT_EQ(w.network().requests().back().kind, AdKind::RewardedBreak) << "it is not reloaded on close";
}

TEST_F(AdsFixture, FailedLoadsAndShowsWriteTheirLinesAndKeepTheSlot) {
    // A second hold on the stored ad, to compare identity with later: an equal but newly loaded ad
    // would not pass.
    auto kept = ads->rewardedAd.ad;
    ads::AdNetworkConfig c = w.network().config();
    // No request is filled from here on, so all three loads below end in a failure.
    c.fillRate = 0;
    w.network().configure(c);
    w.log().clear();
    ads->RequestAndLoadRewardedAd();
    ads->RequestAndLoadInterstitialAd();
    ads->RequestAndLoadAppOpenAd();
    w.runFor(1);
    // The three requests are written first, as the answers come later. The rewarded failure is
    // logged as an error and the other two as plain information.
    expectLines(w, {"I Requesting Rewarded ad.", "I Requesting Interstitial ad.", "I Requesting App Open ad.",
                    "E Rewarded ad failed to load an ad with error : no fill: No fill. [sample-* from "
                    "casestudio-test/rewarded]",
                    "I Interstitial ad failed to load with error: No fill.",
                    "I App open ad failed to load with error: No fill."});
    EXPECT_EQ(ads->rewardedAd.ad, kept) << "a failed load leaves the stored ad";
    EXPECT_FALSE(ads->appOpenAd.ad) << "the app-open slot is emptied when its load starts";

    // Loads work again and showing now fails, so the ad is ready and the failure comes from
    // opening it.
    c.fillRate = 1;
    c.showFailRate = 1;
    w.network().configure(c);
    ads->RequestAndLoadRewardedAd();
    w.runFor(1);
    w.log().clear();
    (void)ads->ShowRewardedAd(nullptr);
    w.step(2);
    // A single line is expected: within these two steps the failed show has not logged a new
    // request.
    expectLines(w, {"E Rewarded ad failed to open full screen content with error : show failed: The ad failed to "
                    "show."});
    EXPECT_FALSE(w.network().showing());
    // A flag raised for an ad that did not open would have no close to bring it down again.
    EXPECT_FALSE(AdsController::isPausedDueToAd.in(w.engine()));
}

TEST(AdsWithoutService, ARewardedVideoAskedForWithNoServiceIsNoVideo) {
    GameWorld w;
    int paid = 0;
    // Asked through the static entry, which has to find the service in the engine itself. With
    // none there it gives the same answer as an empty slot, so a caller handles both alike.
    EXPECT_EQ(AdsController::ShowRewarded(w.engine(), [&] { ++paid; }), AdsController::RewardedShow::NoVideo);
    EXPECT_TRUE(w.log().contains("Ad service is not running; no rewarded video."));
    EXPECT_EQ(paid, 0);
}

namespace {

// The spray scene's reward dialogue with the ad service running and a toast to hear it.
struct DoubleCoinsFixture : ::testing::Test {
    GameWorld w;
    PaintScene* scene = nullptr;
    ToastMessage* toast = nullptr;

    // With videoLoads false the network answers no load, so the rewarded slot stays empty for the
    // whole test.
    void open(bool videoLoads) {
        GameManager::Instance(w.engine()).selectedMode = 0;
        GameManager::Instance(w.engine()).selectedPhone = 0;
        if (!videoLoads) w.network().setManual(true);  // loads wait for ever
        Scene& keep = w.engine().scenes().kept();
        keep.live = true;
        keep.create("AdsObject").add<AdsController>().isTestAds = true;
        toast = &keep.create("Toast").add<ToastMessage>();
        w.load("Spray");
        w.runFor(2);
        w.network().closeShowingAd();  // the interstitial at the scene's start
        // Outlasts the one second hold of the pause flag after that close.
        w.runFor(1.5);
        scene = findFirst<PaintScene>(w.engine());
        ASSERT_NE(scene, nullptr);
        // Starts the win sequence directly, and the wait after it lets the reward dialogue come up
        // with its buttons.
        scene->StartWinRoutine();
        w.runFor(1.6);
    }
};

}  // namespace

TEST_F(DoubleCoinsFixture, NoVideoToWatchTellsThePlayerAndKeepsTheDialogueOpen) {
    open(false);
    // The balance is not assumed to be zero, so payments are checked as differences from it.
    int coins = GameManager::Instance(w.engine()).GetCoinsValue();
    ASSERT_TRUE(w.shown("ClaimDoubleButton"));
    w.tap(w.object("ClaimDoubleButton"));
    EXPECT_EQ(toast->toastString, ToastMessage::kNoVideo);
    EXPECT_TRUE(w.log().contains("Requesting Rewarded ad.")) << "a new video is asked for";
    // Time in which a late payment or a scene change would show. The player must still be in the
    // dialogue with the choice open.
    w.runFor(4);
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), coins);
    EXPECT_EQ(w.activeScene(), "Spray");
    EXPECT_TRUE(scene->ui_manager->winDialogue->visibleInTree());
}

TEST_F(DoubleCoinsFixture, AVideoToWatchSaysNothingAndPaysDoubleWhenWatched) {
    open(true);
    int coins = GameManager::Instance(w.engine()).GetCoinsValue();
    w.tap(w.object("ClaimDoubleButton"));
    w.step(2);
    ASSERT_TRUE(w.network().showing());
    EXPECT_EQ(toast->toastString, "");
    w.network().watchToEnd();
    w.step(2);
    // Paid as soon as the video is watched, while it is still on screen. With a reward of 30, for
    // instance, the balance rises by 60.
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), coins + 2 * scene->earnedCoins());
}

TEST_F(DoubleCoinsFixture, TheWatchedVideoPaysTheDoubleRewardOnceWithoutAskingForASecondVideo) {
    open(true);
    int coins = GameManager::Instance(w.engine()).GetCoinsValue();
    w.tap(w.object("ClaimDoubleButton"));
    w.step(2);
    ASSERT_TRUE(w.network().showing());
    // Counted with this video already open, so any later rise means that a second one was shown.
    int rewardedShows = w.log().count("Rewarded ad full screen content opened.");
    w.network().watchToEnd();
    w.step(2);
    w.network().closeShowingAd();
    w.step(2);
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), coins + 2 * scene->earnedCoins());
    // The decline button is still on screen while the overlay runs: it pays nothing more.
    scene->OnClickNoNeedDoubleButton();
    // Both ways of being paid are called after the reward has gone out, and neither may add to it:
    // the balance stays at the first amount plus twice the reward.
    scene->ClaimDoubleReward();
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), coins + 2 * scene->earnedCoins());
    // Gives a second video time to open, had one of those two calls asked for it.
    w.runFor(1);
    EXPECT_FALSE(w.network().showing());
    EXPECT_EQ(w.log().count("Rewarded ad full screen content opened."), rewardedShows);
}

TEST_F(AdsFixture, AnInterstitialInsideTheFrequencyCapFailsToShowSaysWhyAndTheGameCarriesOn) {
    ads::AdNetworkConfig c = w.network().config();
    // The test world sets this interval to 0 to keep the cap out of the way, so it is switched on
    // here.
    c.interstitialInterval = 60;
    w.network().configure(c);
    ASSERT_TRUE(ads->interstitialAd.ad);
    // The engine has run for about 1.5 seconds, well inside the first minute, and the ad is
    // loaded: the cap alone stops it.
    ads->ShowInterstitialAd();
    w.step(2);
    EXPECT_FALSE(w.network().showing()) << "no interstitial in the session's first minute";
    EXPECT_TRUE(w.log().contains(
        "Interstitial ad failed to show with error: Interstitials are capped: none in the session's first 60 seconds."))
        << "none has been shown yet: the message says the session is young, not that one came too soon";
    EXPECT_FALSE(w.log().contains("too soon after the last one"));
    EXPECT_FALSE(AdsController::isPausedDueToAd.in(w.engine())) << "nothing covers the game";

    // Added to the seconds already run, this takes the session past its first minute and also
    // leaves time for a reload.
    w.runFor(60);
    ASSERT_TRUE(ads->interstitialAd.ad) << "an interstitial is ready again";
    ads->ShowInterstitialAd();
    w.step(2);
    ASSERT_TRUE(showing(AdKind::Interstitial)) << "the cap has passed";
    w.network().watchToEnd();
    w.network().closeShowingAd();
    // Enough for the next interstitial to load and the pause flag to drop, but far short of the 60
    // seconds that must pass since the last one.
    w.runFor(3);

    ASSERT_TRUE(ads->interstitialAd.ad);
    ads->ShowInterstitialAd();
    w.step(2);
    EXPECT_FALSE(w.network().showing()) << "a minute has not passed since the last one";
    // An interstitial has been shown by now, so the reason changes from the young session to the
    // short gap.
    EXPECT_TRUE(w.log().contains("Interstitial ad failed to show with error: Interstitials are capped: too soon after the last one."));
}
