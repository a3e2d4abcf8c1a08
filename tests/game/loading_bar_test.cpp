/*
 * Runs the loading overlay over a scene with one button and an ad service, and checks its timing,
 * its hold on taps, its banners and its scene loads. StartLoading fades the overlay in and calls
 * back after three seconds; with roll-back it fades out first and calls back at about 3.3.
 * LoadScene follows the same course, announcing the scene once the overlay covers and loading it
 * at the end. Time moves only when a test steps the world, so the short waits around these moments
 * are deliberate.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "content/common/LoadingOverlay.h"
#include "content/common/Ui.h"
#include "engine/tween/Ease.h"
#include "game/shell/BigBanner.h"
#include "game/shell/LoadingBar.h"

using namespace cs;
using cs::testing::GameWorld;

namespace {

// A scene with a button under the loading overlay, and the ad service running.
struct OverlayFixture : ::testing::Test {
    GameWorld w;
    LoadingBar* bar = nullptr;
    int clicks = 0;
    int callbacks = 0;

    void SetUp() override {
        // The button sits at the canvas centre, where the tests tap at (0, 0), and the overlay is
        // added after it. The click count therefore tells whether a tap got through.
        w.loadFixture([this](Scene& s) {
            content::Node root = content::canvas(s, "Canvas");
            root.solid("Button", {1, 1, 1, 1}, 300, 300).object().add<Button>().addListener([this] { ++clicks; });
            bar = &content::addLoadingOverlay(s);
            Object& ads = s.create("Ads");
            ads.add<AdsController>().isTestAds = true;
        });
        w.runFor(1);
    }
    // Returns the game seconds from the start to the callback. -1 marks that it has not come yet;
    // if it still has not after 5 s, the result is negative and fails the caller's range.
    double callbackAt(bool rollback) {
        double start = w.time().time;
        double at = -1;
        bar->StartLoading([&] { at = w.time().time; ++callbacks; }, rollback);
        w.runUntil([&] { return at >= 0; }, 5);
        return at - start;
    }
};

}  // namespace

TEST_F(OverlayFixture, StartsHiddenAndLetsTapsThrough) {
    EXPECT_FALSE(bar->shown());
    EXPECT_FLOAT_EQ(bar->_CanvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(bar->filling_Bar->fillAmount, 0);
    w.tapCanvas({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(OverlayFixture, CallbackComesAfterThreeSecondsWhileTheOverlaySwallowsTaps) {
    bar->StartLoading([this] { ++callbacks; }, false);
    EXPECT_TRUE(bar->shown());
    EXPECT_LT(bar->_CanvasGroup->alpha, 0.01f) << "it fades in rather than cutting in";
    w.runFor(0.35);
    EXPECT_FLOAT_EQ(bar->_CanvasGroup->alpha, 1);
    w.tapCanvas({0, 0});
    EXPECT_EQ(clicks, 0) << "the overlay takes the tap";
    // 0.35 and 2.5 s make 2.85, just short of the three seconds; the next 0.15 s carry it over.
    w.runFor(2.5);
    EXPECT_EQ(callbacks, 0);
    w.runFor(0.15);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(bar->shown()) << "without roll-back the overlay stays until the scene changes";
    float fill = bar->filling_Bar->fillAmount;
    // OutQuad at 0.75 is 1 - 0.25 * 0.25 = 0.9375. A shorter fill would be further along, so this
    // is the lower limit.
    EXPECT_GE(fill, evaluate(Ease::OutQuad, 0.75f) - 0.01f) << "a fill of at most 4 s is this far at 3 s";
    EXPECT_LE(fill, 1.f);
}

TEST_F(OverlayFixture, TimingWithAndWithoutRollBack) {
    EXPECT_NEAR(callbackAt(false), 3.0, 1.5 / 60);
    // The extra 0.3 s is the fade-out, which comes before the callback. The first run leaves the
    // overlay up, so this one also starts with the overlay already shown.
    EXPECT_NEAR(callbackAt(true), 3.3, 2.5 / 60);
}

TEST_F(OverlayFixture, RollBackWithoutCallbackEndsHiddenAndEmpty) {
    bar->StartLoading(nullptr, true);
    // At 3.1 s the fade-out has begun but not ended; 0.3 s later, at 3.4, it is over.
    w.runFor(3.1);
    EXPECT_TRUE(bar->shown());
    w.runFor(0.3);
    EXPECT_FALSE(bar->shown());
    EXPECT_FLOAT_EQ(bar->_CanvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(bar->filling_Bar->fillAmount, 0);
    w.tapCanvas({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(OverlayFixture, TheProgressEndsWithoutItsCallbackWhenTheOverlayGoesAway) {
    bar->StartLoading([this] { ++callbacks; }, false);
    w.step();
    bar->object().setVisible(false);
    // Well past the three seconds at which the callback would have come.
    w.runFor(4);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(OverlayFixture, ARollBackEndsWithoutItsCallbackWhenTheOverlayGoesAwayAtAnyPoint) {
    struct Case {
        double after;  // seconds after the start: filling, fading out, near the end of the fade
        bool destroyIt;
    } cases[] = {{1.0, false}, {3.1, false}, {3.25, false}, {1.0, true}, {3.1, true}, {3.25, true}};
    for (const Case& c : cases) {
        // Builds a new scene and overlay for each case, since the one before ended with its
        // overlay hidden or destroyed.
        SetUp();
        bar->StartLoading([this] { ++callbacks; }, true);
        w.runFor(c.after);
        if (c.destroyIt) destroy(bar->object());
        else bar->object().setVisible(false);
        w.runFor(1);
        EXPECT_EQ(callbacks, 0) << "gone after " << c.after << " s, destroyed " << c.destroyIt;
        callbacks = 0;
    }
}

TEST_F(OverlayFixture, TheLargeBannerShowsOnlyWithTheOverlayAndBringsTheRegularOneBack) {
    BigBanner* big = bar->object().get<BigBanner>();
    ASSERT_NE(big, nullptr);
    ASSERT_TRUE(big->bannerView);
    w.runFor(2);
    EXPECT_EQ(w.network().visibleBannerCount(), 0) << "loaded but hidden";
    AdsController::Instance.in(w.engine())->RequestBannerAd();
    w.runFor(1);
    EXPECT_EQ(w.network().visibleBannerCount(), 1);

    bar->StartLoading(nullptr, true);
    w.step();
    EXPECT_FALSE(AdsController::Instance.in(w.engine())->bannerView) << "the regular banner made way";
    // Still one, but now it is the large banner: the two are never counted together.
    EXPECT_EQ(w.network().visibleBannerCount(), 1);

    // Taken while the large banner is up, so the one request added by the end is the regular
    // banner coming back.
    int before = w.network().requestCount(ads::AdKind::Banner);
    w.runFor(3.5);
    EXPECT_FALSE(big->bannerView);
    EXPECT_TRUE(AdsController::Instance.in(w.engine())->bannerView);
    // The tear-down runs again when the component goes away; it asks for nothing more.
    destroy(bar->object());
    w.step();
    EXPECT_EQ(w.network().requestCount(ads::AdKind::Banner), before + 1);
}

TEST(OverlayWithoutBanner, ShowingTouchesNoBannerAndNothingFails) {
    GameWorld w;
    LoadingBar* bar = nullptr;
    w.loadFixture([&](Scene& s) {
        // With false the overlay comes without its large banner, so the regular one has no reason
        // to make way and must still be there at the end.
        bar = &content::addLoadingOverlay(s, false);
        s.create("Ads").add<AdsController>();
    });
    w.step();
    AdsController::Instance.in(w.engine())->RequestBannerAd();
    w.runFor(1);
    int done = 0;
    bar->StartLoading([&] { ++done; }, false);
    w.runFor(3.1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(AdsController::Instance.in(w.engine())->bannerView);
}

TEST_F(OverlayFixture, LoadingASceneAnnouncesItOnceTheOverlayCoversAndLoadsItAfterTheOverlay) {
    SceneManager& scenes = w.engine().scenes();
    // Compared as differences, because setting up the fixture has already loaded a scene.
    const uint64_t announced = scenes.announcements(), loads = scenes.loads();
    bar->LoadScene("MainMenu");
    // The checks fall at 0.2, 0.4, 2.9 and 3.1 s: during the fade-in, after it, just before the
    // overlay has run, and just after.
    w.runFor(0.2);
    EXPECT_EQ(scenes.announcements(), announced) << "the scene on show still shows through the fading overlay";
    EXPECT_FALSE(scenes.covered());
    w.runFor(0.2);
    EXPECT_EQ(scenes.announcements(), announced + 1);
    EXPECT_EQ(scenes.announced(), "MainMenu") << "known while the overlay is up";
    EXPECT_TRUE(scenes.covered()) << "nothing of the scene on show can be seen any more";
    w.runFor(2.5);
    EXPECT_EQ(scenes.loads(), loads) << "the scene on show stays until the overlay has run";
    w.runFor(0.2);
    EXPECT_EQ(scenes.activeName(), "MainMenu");
    EXPECT_FALSE(scenes.covered()) << "the next scene is not";
    // The last valid name stays, so a wrong name cannot replace what was announced before.
    scenes.announce("NoSuchScene");
    EXPECT_EQ(scenes.announced(), "MainMenu") << "an unknown scene is not announced";
}
