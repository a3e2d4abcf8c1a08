#include <gtest/gtest.h>

#include "GameWorld.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/SampleAdUnits.h"

using namespace cs;
using cs::testing::GameWorld;
using ads::AdKind;

namespace {

// The ad service alone in a scene, started and with its three preloads answered.
struct AdsFixture : ::testing::Test {
    GameWorld w;
    AdsController* ads = nullptr;

    void SetUp() override {
        w.loadFixture([this](Scene& s) {
            ads = &s.create("AdsObject").add<AdsController>();
            ads->BannerID = "ca-app-pub-1111111111111111/1000000001";
            ads->InterstitialID = "ca-app-pub-1111111111111111/1000000002";
            ads->RewardedID = "ca-app-pub-1111111111111111/1000000003";
            ads->AppOpenID = "ca-app-pub-1111111111111111/1000000005";
        });
        w.runFor(1.5);
    }
    bool showing(AdKind kind) {
        auto s = w.network().showing();
        return s && s->kind == kind;
    }
};

}  // namespace

TEST_F(AdsFixture, RewardCallbackRunsOnceWhenTheVideoIsWatchedToTheEnd) {
    ASSERT_TRUE(ads->rewardedAd);
    int paid = 0;
    ads->ShowRewardedAd([&] { ++paid; });
    w.step(2);
    ASSERT_TRUE(showing(AdKind::Rewarded));
    EXPECT_TRUE(AdsController::isPausedDueToAd);
    w.network().watchToEnd();
    w.step(2);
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
    int rewardedRequests = w.network().requestCount(AdKind::Rewarded);
    w.network().closeShowingAd();
    w.step(2);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(AdsController::isPausedDueToAd);
    EXPECT_EQ(w.network().requestCount(AdKind::Rewarded), rewardedRequests + 1);
    w.runFor(0.9);
    EXPECT_TRUE(AdsController::isPausedDueToAd);
    w.runFor(0.2);
    EXPECT_FALSE(AdsController::isPausedDueToAd);
}

TEST_F(AdsFixture, NoRewardedAdReadyMeansNoCallbackAndANewLoad) {
    ads->rewardedAd.reset();
    int paid = 0;
    w.log().clear();
    ads->ShowRewardedAd([&] { ++paid; });
    EXPECT_TRUE(w.log().contains("Requesting Rewarded ad."));
    w.runFor(2);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(w.network().showing());
}

TEST_F(AdsFixture, AnInterstitialNotReadyStartsALoadAndSaysSo) {
    ads->interstitialAd->Destroy();
    w.log().clear();
    ads->ShowInterstitialAd();
    auto lines = w.log().lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Requesting Interstitial ad.");
    EXPECT_EQ(lines[1].text, "Interstitial ad is not ready yet.");
}

TEST_F(AdsFixture, ResumingJustAfterAnAdShowsNoAppOpenAd) {
    ads->ShowInterstitialAd();
    w.step(2);
    w.network().watchToEnd();
    w.network().closeShowingAd();
    w.step(2);
    w.engine().setPaused(true);
    w.engine().setPaused(false);
    w.step(2);
    EXPECT_FALSE(w.network().showing());
    w.runFor(1.1);
    w.engine().setPaused(true);
    w.engine().setPaused(false);
    w.step(2);
    EXPECT_TRUE(showing(AdKind::AppOpen));
}

TEST_F(AdsFixture, AnAppOpenAdExpiresFourHoursAfterItLoaded) {
    using namespace std::chrono;
    // Each case loads a fresh ad, answered within a second of `loadedAt`, then resumes the app.
    const std::pair<minutes, bool> cases[] = {{hours(4) + minutes(1), false}, {hours(4) - minutes(1), true}};
    for (auto [age, shown] : cases) {
        auto loadedAt = w.clock().now();
        ads->RequestAndLoadAppOpenAd();
        w.runFor(1);
        ASSERT_TRUE(ads->appOpenAd);
        w.clock().set(loadedAt + age);
        w.engine().setPaused(true);
        w.engine().setPaused(false);
        w.step(2);
        EXPECT_EQ(showing(AdKind::AppOpen), shown) << age.count() << " minutes after the load";
    }
}

TEST_F(AdsFixture, AppOpenShowFailuresBackOffAndAnOpeningResetsTheCount) {
    ads::AdNetworkConfig c = w.network().config();
    c.showFailRate = 1;
    w.network().configure(c);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (double delay : expected) {
        ASSERT_TRUE(ads->appOpenAd);
        ads->ShowAppOpenAd();
        w.step(2);  // the failure arrives
        int before = w.network().requestCount(AdKind::AppOpen);
        w.runFor(delay - 0.1);
        EXPECT_EQ(w.network().requestCount(AdKind::AppOpen), before) << delay;
        w.runFor(0.2);
        EXPECT_EQ(w.network().requestCount(AdKind::AppOpen), before + 1) << delay;
        w.runFor(1);  // the reload arrives
    }
    c.showFailRate = 0;
    w.network().configure(c);
    ads->ShowAppOpenAd();
    w.step(2);
    EXPECT_EQ(ads->retryAttempt, 0);
}

TEST_F(AdsFixture, SampleUnitsWhenTestAdsAreOn) {
    EXPECT_EQ(ads->interstitialUnit(), "ca-app-pub-1111111111111111/1000000002");
    ads->isTestAds = true;
    EXPECT_EQ(ads->bannerUnit(), ads::SampleAdUnits::kBanner);
    EXPECT_EQ(ads->interstitialUnit(), ads::SampleAdUnits::kInterstitial);
    EXPECT_EQ(ads->rewardedUnit(), ads::SampleAdUnits::kRewarded);
    EXPECT_EQ(ads->appOpenUnit(), ads::SampleAdUnits::kAppOpen);
    w.network().clearRequests();
    ads->RequestAndLoadInterstitialAd();
    ads->RequestBannerAd();
    for (auto& r : w.network().requests()) EXPECT_NE(r.adUnitId.find("ca-app-pub-7316502948810042"), std::string::npos);
}

TEST_F(AdsFixture, ASecondServiceNeitherReplacesTheFirstNorSurvivesItsScene) {
    ASSERT_EQ(AdsController::Instance.get(), ads);
    w.engine().scenes().registerScene("Later", [](Scene& s) { s.create("OtherAds").add<AdsController>(); });
    w.engine().scenes().load("Later");
    w.step(2);
    EXPECT_EQ(AdsController::Instance.get(), ads) << "the first one survived the load";
    w.engine().scenes().registerScene("Again", [](Scene& s) { s.create("Empty"); });
    w.engine().scenes().load("Again");
    w.step();
    EXPECT_EQ(w.find("OtherAds"), nullptr);
    EXPECT_NE(w.find("AdsObject"), nullptr);
}

TEST_F(AdsFixture, ThePauseFlagHoldsUntilASecondAfterAnInterstitialCloses) {
    ads->ShowInterstitialAd();
    w.step(2);
    EXPECT_TRUE(AdsController::isPausedDueToAd);
    w.network().watchToEnd();
    w.network().closeShowingAd();
    w.step(2);
    EXPECT_TRUE(w.log().contains("Interstitial ad closed."));
    w.runFor(0.9);
    EXPECT_TRUE(AdsController::isPausedDueToAd);
    w.runFor(0.2);
    EXPECT_FALSE(AdsController::isPausedDueToAd);
}
