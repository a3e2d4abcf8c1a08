/*
 * Exercises the stand-alone app-open placement, the label that shows the pause flag, and the
 * naming of rewarded offers. The placement tests put the ad network in manual mode, so a load
 * stays pending until the test completes or fails it, and a few steps then carry the answer to the
 * manager. From there they follow one stored ad through showing, closing and reloading, checking
 * log lines and request counts. The pause flag is shared per engine with the ad service: the
 * resume check obeys it and the label prints it.
 */
#include <gtest/gtest.h>

#include <map>

#include "GameWorld.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Graphics.h"
#include "game/ads/AdsUiManager.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/TestAppOpen.h"
#include "sdk/ads/FullScreenAd.h"

using namespace cs;
using cs::testing::GameWorld;
using ads::AdKind;

namespace {

// The stand-alone app-open placement in a scene of its own, with the network in manual mode
// so that each load is answered when the test says.
struct Placement : ::testing::Test {
    GameWorld w;
    // Belongs to the object made in the fixture scene.
    AppOpenAdManager* manager = nullptr;

    void SetUp() override {
        // Switched on before the manager exists, so no load can be answered before a test asks for
        // it.
        w.network().setManual(true);
        w.loadFixture([this](Scene& s) { manager = &s.create("AppOpen").add<AppOpenAdManager>(); });
        w.step();
    }
    // Loads and answers with an ad.
    void loadAnAd() {
        // The request has to be pending before it can be completed, and the two steps let the
        // answer reach the manager.
        manager->LoadAd();
        w.network().completePendingLoads();
        w.step(2);
    }
    bool showingAppOpen() {
        // Empty while nothing is on screen, so it is tested before its kind is read.
        auto s = w.network().showing();
        return s && s->kind == AdKind::WelcomeBack;
    }
    // Counts requests made, whether they were filled, failed or are still waiting.
    int loads() { return w.network().requestCount(AdKind::WelcomeBack); }
};

}  // namespace

TEST_F(Placement, LoadsOnlyWhenAskedAndStoresTheAnsweredAd) {
    EXPECT_EQ(AppOpenAdManager::Instance.in(w.engine()).get(), manager);
    w.runFor(2);
    EXPECT_EQ(loads(), 0) << "nothing is loaded when the placement starts";
    EXPECT_FALSE(manager->IsAdAvailable());

    manager->LoadAd();
    EXPECT_TRUE(w.log().contains("Loading the app open ad."));
    ASSERT_EQ(w.network().requests().back().unit, manager->AD_UNIT_ID);
    w.network().completePendingLoads();
    w.step(2);
    EXPECT_TRUE(manager->IsAdAvailable());
    bool loadedLine = false;
    // rfind with position 0 matches just at the start of the line, so this is a prefix test that
    // leaves the response's own id open.
    for (auto& l : w.log().lines())
        loadedLine |= l.text.rfind("App open ad loaded with response : sample-", 0) == 0;
    EXPECT_TRUE(loadedLine);
}

TEST_F(Placement, AFailedLoadIsAnErrorLineAndIsNotRetried) {
    manager->LoadAd();
    w.network().failPendingLoads("No fill.");
    w.step(2);
    EXPECT_FALSE(manager->IsAdAvailable());
    bool errorLine = false;
    for (auto& l : w.log().lines())
        errorLine |= l.level == LogLevel::Error && l.text.rfind("app open ad failed to load an ad with error : ", 0) == 0 &&
                     l.text.find("No fill.") != std::string::npos;
    EXPECT_TRUE(errorLine);
    // Longer than 64 seconds, the longest retry delay the ad service's own tests expect, so a
    // back-off of that kind would show up as a second request.
    w.runFor(70);
    EXPECT_EQ(loads(), 1);
}

TEST_F(Placement, ShowingWithNothingReadyIsAnErrorLineAndLoadsNothing) {
    manager->ShowAdIfAvailable();
    auto lines = w.log().lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "App open ad is not ready yet.");
    EXPECT_EQ(lines.back().level, LogLevel::Error);
    w.step(2);
    // The count is read after two steps, so a load started late by the failed show would be seen
    // too.
    EXPECT_EQ(loads(), 0);
    EXPECT_FALSE(w.network().showing());
}

TEST_F(Placement, AClosedAdIsReplacedAtOnce) {
    loadAnAd();
    manager->ShowAdIfAvailable();
    EXPECT_TRUE(w.log().contains("Showing app open ad."));
    w.step(2);
    ASSERT_TRUE(showingAppOpen());
    EXPECT_TRUE(w.log().contains("App open ad full screen content opened."));
    EXPECT_FALSE(manager->IsAdAvailable()) << "an ad is shown once";
    w.network().closeShowingAd();
    w.step(2);
    EXPECT_TRUE(w.log().contains("App open ad full screen content closed."));
    // One request came from loadAnAd() and one from the close.
    EXPECT_EQ(loads(), 2);
    EXPECT_EQ(manager->appOpenAd.ad, nullptr) << "the shown ad is dropped when the next load starts";
    w.network().completePendingLoads();
    w.step(2);
    EXPECT_TRUE(manager->IsAdAvailable());
}

TEST_F(Placement, AFailedShowIsAnErrorLineAndLoadsAgainAtOnceEveryTime) {
    ads::AdNetworkConfig c = w.network().config();
    // Loads still succeed; showing is what fails.
    c.showFailRate = 1;
    w.network().configure(c);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        loadAnAd();
        // Read after loadAnAd() has made its own request, so the one extra counted below comes
        // from the failed show.
        int before = loads();
        manager->ShowAdIfAvailable();
        w.step(2);
        EXPECT_FALSE(showingAppOpen());
        EXPECT_EQ(loads(), before + 1) << "attempt " << attempt << ": no back-off";
        // Answers that reload, so nothing is left pending when the next attempt begins.
        w.network().completePendingLoads();
        w.step(2);
    }
    int errors = 0;
    for (auto& l : w.log().lines())
        errors += l.level == LogLevel::Error &&
                  l.text.rfind("App open ad failed to open full screen content with error : ", 0) == 0;
    EXPECT_EQ(errors, 3);
}

TEST_F(Placement, AStoredAdDoesNotExpire) {
    loadAnAd();
    // Thirty days pass on the clock without running the frames between. The ad service drops its
    // own app-open ad after four hours; this placement has no such limit.
    w.clock().advance(std::chrono::hours(24 * 30));
    w.step();
    EXPECT_TRUE(manager->IsAdAvailable());
    manager->ResumeCheck(false);
    w.step(2);
    EXPECT_TRUE(showingAppOpen());
}

TEST_F(Placement, TheResumeCheckShowsOnlyOnAResumeWithThePauseFlagDown) {
    struct Case {
        bool paused;
        bool pauseFlag;
        bool shows;
    };
    // The first row is the one that shows. Each of the others changes a single condition, so
    // either one alone must be enough to hold the ad back.
    const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        // A row that shows nothing leaves its ad stored, and a shown one is replaced below, so a
        // load is needed just when the slot is empty.
        if (!manager->IsAdAvailable()) loadAnAd();
        AdsController::isPausedDueToAd.in(w.engine()) = c.pauseFlag;
        manager->ResumeCheck(c.paused);
        w.step(2);
        EXPECT_EQ(showingAppOpen(), c.shows) << "paused " << c.paused << ", flag " << c.pauseFlag;
        if (showingAppOpen()) w.network().closeShowingAd();
        // Completes the load that the close started, so the next row begins with an ad ready.
        w.network().completePendingLoads();
        w.step(2);
    }
    AdsController::isPausedDueToAd.in(w.engine()) = false;
}

TEST_F(Placement, ASecondManagerLeavesTheFirstAsInstance) {
    Object& other = w.engine().scenes().active().create("AppOpen2");
    other.add<AppOpenAdManager>();
    w.step();
    EXPECT_EQ(AppOpenAdManager::Instance.in(w.engine()).get(), manager);
}

TEST(PauseFlagLabel, ReadsTrueWhileAnInterstitialIsOpenAndForASecondAfter) {
    GameWorld w;
    Ref<Text> label;
    AdsController* ads = nullptr;
    w.loadFixture([&](Scene& s) {
        ads = &s.create("AdsObject").add<AdsController>();
        ads->isTestAds = true;
        Object& o = s.create("Flag");
        Text& t = o.add<Text>();
        t.text = "label";
        o.add<TestAppOpen>().Txt = &t;
        label = &t;
    });
    // Network answers take half a second here, so the interstitial is loaded by now.
    w.runFor(1.5);
    EXPECT_EQ(label->text, "False");
    ads->ShowInterstitialAd();
    w.step(2);
    ASSERT_TRUE(w.network().showing());
    EXPECT_EQ(label->text, "True");
    w.runFor(3);
    EXPECT_EQ(label->text, "True") << "still open";
    w.network().watchToEnd();
    w.network().closeShowingAd();
    w.step(2);
    EXPECT_EQ(label->text, "True");
    // With the two steps before it this reaches about 0.88 seconds after the close, and the next
    // 0.2 goes to about 1.08, past the one second hold.
    w.runFor(0.85);
    EXPECT_EQ(label->text, "True");
    w.runFor(0.2);
    EXPECT_EQ(label->text, "False");
}

TEST(PauseFlagLabel, IsLeftAloneWithoutAnAdService) {
    GameWorld w;
    Ref<Text> label;
    // The scene has the label but no ad service, so there is no flag to print and the text must
    // stay as it was set.
    w.loadFixture([&](Scene& s) {
        Object& o = s.create("Flag");
        Text& t = o.add<Text>();
        t.text = "label";
        o.add<TestAppOpen>().Txt = &t;
        label = &t;
    });
    w.runFor(0.5);
    EXPECT_EQ(label->text, "label");
}

TEST(PauseFlagLabel, TheMainMenuShowsItOnlyWithTheDebugSetting) {
    for (int setting : {0, 1}) {
        // A new world for each setting, so the key written in one round cannot reach the other.
        GameWorld w;
        if (setting) w.settings().setInt(TestAppOpen::kShowKey, 1);
        w.settings().setInt("AcceptPrivacy", 1);
        w.load("MainMenu");
        w.runFor(0.5);
        EXPECT_EQ(w.find("AdPauseFlag") != nullptr, setting == 1) << "setting " << setting;
    }
}

TEST(OfferNaming, NamesEachOfferThePrefixAndItsIndexInArrayOrder) {
    GameWorld w;
    std::vector<Ref<Object>> offers;
    w.loadFixture([&](Scene& s) {
        AdsUiManager& naming = s.create("AdsUi").add<AdsUiManager>();
        naming.FirstNameOfRew = "P";
        // Made in another order than the array lists them.
        const char* made[] = {"c", "a", "d", "b"};
        // Finds the objects again by the names they were made with, which the naming is about to
        // replace.
        std::map<std::string, Ref<Object>> byName;
        for (const char* n : made) byName[n] = &s.create(n);
        for (const char* n : {"a", "b", "c", "d"}) offers.push_back(byName[n]);
        naming.RewardedObjects = offers;
    });
    std::vector<std::string> names;
    for (auto& o : offers) names.push_back(o->name);
    // The offers are read in array order a, b, c, d. Had the naming gone by order of creation, c,
    // a, d, b, this would read P1, P3, P0, P2.
    EXPECT_EQ(names, (std::vector<std::string>{"P0", "P1", "P2", "P3"}));
}
