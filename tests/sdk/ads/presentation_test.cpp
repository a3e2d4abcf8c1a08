/*
 * Checks what ads look like and which taps they take, by putting them over a game scene that is
 * one full-screen button. An ad is loaded and the clock is run; views are then looked up by name
 * under the ads canvas, or tapped at canvas points. `gameTaps`, `events` and `rewards` tell where
 * a tap ended up and what it led to.
 */
#include "AdsTestSupport.h"
#include "engine/core/Object.h"
#include "engine/headless/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiHitTest.h"
#include "sdk/ads/AdCanvas.h"

using namespace adstest;

namespace {

// A game scene under the ads: one full-screen button that counts the taps it gets.
class AdsOnScreen : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so `net` and `w` can be used though they are
    // declared below.
    AdsOnScreen() {
        AdNetworkConfig c = net.config();
        c.fillRate = 1;
        c.interstitialInterval = 0;  // the frequency cap has tests of its own
        net.configure(c);
        w.loadFixture([this](cs::Scene& s) {
            cs::Object& canvas = s.create("GameCanvas");
            canvas.add<cs::Canvas>();
            cs::Object& button = canvas.addChild("GameButton");
            // As large as the whole canvas, so a tap that no ad takes is bound to raise
            // `gameTaps`.
            button.rect().sizeOffset = {720, 1280};
            button.add<cs::Image>();
            button.add<cs::Button>().addListener([this] { gameTaps++; });
        });
    }

    // Loads, waits out the latency plus a frame, then shows. `record` is attached before showing,
    // so that `events` covers the show from its start. A missing ad fails the test and returns
    // null, which callers have to check.
    std::shared_ptr<FullScreenAd> showLoaded(AdKind kind) {
        LoadAnswer a;
        loadKind(w.engine(), kind, sampleUnit(kind), a);
        w.runFor(net.config().loadLatency + kFrame);
        EXPECT_TRUE(a.ad);
        if (!a.ad) return nullptr;
        record(*a.ad, events);
        showAny(*a.ad, &rewards);
        return a.ad;
    }
    cs::Object* find(const std::string& name) { return net.canvas() ? net.canvas()->findDeep(name) : nullptr; }
    // False for a view that is absent as well as for one that is hidden, itself or through a
    // parent.
    bool active(const std::string& name) {
        cs::Object* o = find(name);
        return o && o->visibleInTree();
    }
    // An absent view gives a marker text, which keeps it apart from a view whose text is empty.
    std::string text(const std::string& name) {
        cs::Object* o = find(name);
        cs::Text* t = o ? o->get<cs::Text>() : nullptr;
        return t ? t->text : "<missing>";
    }

    // `w` must stay above `net`, whose initialiser asks it for the engine.
    cs::TestWorld w;
    AdNetwork& net = AdNetwork::of(w.engine());
    int gameTaps = 0;
    int rewards = 0;
    std::vector<std::string> events;
};

TEST_F(AdsOnScreen, TheAdsCanvasSurvivesSceneLoadsAndIsDrawnAboveTheGame) {
    cs::Object* canvas = net.canvas();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->get<cs::Canvas>());
    EXPECT_EQ(canvas->scene(), &w.engine().scenes().kept());
    EXPECT_EQ(cs::canvasesInDrawOrder(w.engine()).back(), canvas);

    // Loading a second scene leaves the kept scene alone, so canvas and network must be the very
    // same objects afterwards.
    w.loadFixture([](cs::Scene& s) { s.create("Other").add<cs::Canvas>(); }, "Other");
    w.step();
    EXPECT_EQ(net.canvas(), canvas);
    EXPECT_EQ(&AdNetwork::of(w.engine()), &net);
}

struct BannerLayout {
    const char* name;
    BannerSize size;
    BannerPlace position;
    cs::Vec2 canvasSize;
    // Centre of the banner, measured from the middle of the canvas, upwards positive. A strip 100
    // high on a canvas 1280 high sits at 640 - 50 = 590 at the top and -590 at the bottom.
    float y;
    const char* picture;
};

class BannerLayouts : public AdsOnScreen, public ::testing::WithParamInterface<BannerLayout> {};

TEST_P(BannerLayouts, DrawnAtTheirPlaceInCanvasUnitsAndTappable) {
    const BannerLayout& c = GetParam();
    BannerStrip banner(w.engine(), SampleUnits::kBanner, c.size, c.position);
    int clicks = 0;
    banner.whenTapped += [&clicks] { clicks++; };
    banner.load(AdUnitRequest{});
    w.runFor(net.config().loadLatency + kFrame);
    cs::Object* strip = find("Banner");
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->rectSize(), c.canvasSize);
    EXPECT_FLOAT_EQ(strip->localPosition().y, c.y);
    EXPECT_FLOAT_EQ(strip->localPosition().x, 0);
    EXPECT_EQ(strip->get<cs::Image>()->sprite.path, c.picture);
    EXPECT_TRUE(strip->findDeep("SampleAdTag"));

    w.tapCanvas({0, c.y});
    w.step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gameTaps, 0);
    // Aims off the banner but within the game button: the bottom strip at -590 gives 100, the top
    // one -100, and the middle box 500, which is beyond its half height of 250.
    w.tapCanvas({0, c.y > 0 ? -c.canvasSize.y : c.canvasSize.y});
    EXPECT_EQ(gameTaps, 1) << "a banner takes only the taps on it";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BannerLayouts,
    ::testing::Values(BannerLayout{"StandardAtTheBottom", BannerSize::kStrip, BannerPlace::Bottom, {640, 100}, -590,
                                   "ads/ad_banner.svg"},
                      BannerLayout{"StandardAtTheTop", BannerSize::kStrip, BannerPlace::Top, {640, 100}, 590,
                                   "ads/ad_banner.svg"},
                      BannerLayout{"LargeInTheCentre", BannerSize::kBox, BannerPlace::Middle, {600, 500}, 0,
                                   "ads/ad_large.svg"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AdsOnScreen, AHiddenBannerIsNotDrawn) {
    BannerStrip banner(w.engine(), SampleUnits::kBanner, BannerSize::kStrip, BannerPlace::Bottom);
    banner.load(AdUnitRequest{});
    // Hidden while the load is in flight: the view is still made, but the arriving ad must not
    // bring it into sight.
    banner.hide();
    w.runFor(net.config().loadLatency + kFrame);
    ASSERT_TRUE(find("Banner"));
    EXPECT_FALSE(active("Banner"));
    banner.show();
    EXPECT_TRUE(active("Banner"));
}

class EveryFullScreenView : public AdsOnScreen, public ::testing::WithParamInterface<AdKind> {};

TEST_P(EveryFullScreenView, CoversTheGameAndTakesEveryTap) {
    auto ad = showLoaded(GetParam());
    ASSERT_TRUE(ad);
    w.step();
    EXPECT_TRUE(active("SampleAdTag"));
    EXPECT_EQ(text("Product"), net.showing()->creative);

    // Points spread over the screen, including a far corner, so a gap in the cover would let a tap
    // through to the game. At least one of them has to hit the creative.
    for (cs::Vec2 at : {cs::Vec2{-300, 0}, cs::Vec2{0, 200}, cs::Vec2{-340, -630}}) w.tapCanvas(at);
    EXPECT_EQ(gameTaps, 0) << "nothing reaches the game below an ad";
    int clicks = 0;
    for (auto& ev : events) clicks += ev == "clicked";
    EXPECT_GE(clicks, 1) << "a tap on the creative is a click on the ad";

    net.closeShowingAd();
    w.step();
    w.tapCanvas({-300, 0});
    EXPECT_EQ(gameTaps, 1) << "once closed, taps reach the game again";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryFullScreenView,
                         ::testing::Values(AdKind::Interstitial, AdKind::RewardedVideo, AdKind::RewardedBreak,
                                           AdKind::WelcomeBack),
                         kindName);

// The countdown is rounded up from 3 s: after about 1.1 s there is 1.9 s left, shown as 2, and
// after about 3.1 s the text is empty and the button is there.
TEST_F(AdsOnScreen, InterstitialOffersItsCloseButtonAfterTheCountdown) {
    ASSERT_TRUE(showLoaded(AdKind::Interstitial));
    w.step();
    EXPECT_EQ(text("Countdown"), "3");
    EXPECT_FALSE(active("CloseButton"));
    w.runFor(1.1);
    EXPECT_EQ(text("Countdown"), "2");
    w.runFor(2);
    EXPECT_TRUE(active("CloseButton"));
    EXPECT_EQ(text("Countdown"), "");

    w.tapCanvas({290, 580});
    EXPECT_FALSE(net.showing());
    w.step();
    EXPECT_EQ(events.back(), "closed");
}

// The video runs for 6 s. After about 1.5 s the text rounds 4.5 up to 5 and the bar stands near
// 1.5 / 6 = 0.25; after about 6.1 s the reward is paid.
TEST_F(AdsOnScreen, RewardedVideoCountsDownThenOffersTheRewardAndAClose) {
    ASSERT_TRUE(showLoaded(AdKind::RewardedVideo));
    w.step();
    EXPECT_EQ(text("RewardIn"), "Reward in 6");
    EXPECT_TRUE(active("SkipButton"));
    EXPECT_FALSE(active("RewardEarned"));
    w.runFor(1.5);
    EXPECT_EQ(text("RewardIn"), "Reward in 5");
    float fill = find("ProgressFill")->get<cs::Image>()->fillAmount;
    EXPECT_GT(fill, 0.2f);
    EXPECT_LT(fill, 0.35f);

    w.runFor(4.6);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(active("RewardEarned"));
    EXPECT_EQ(text("Title"), "Reward earned!");
    EXPECT_FALSE(active("SkipButton"));
    w.tapCanvas({0, -30});
    EXPECT_FALSE(net.showing());
    w.step();
    EXPECT_EQ(events.back(), "closed");
    EXPECT_EQ(rewards, 1);
}

// The early X asks first, as the reward goes with the video: the player keeps watching (the
// button or the back key) and is paid, or closes the video and is not.
TEST_F(AdsOnScreen, RewardedSkipButtonAsksFirstThenClosesWithoutTheRewardOrGoesBackToTheVideo) {
    struct Case {
        const char* answer;
        std::function<void(cs::TestWorld&)> give;
        bool closed;
        int rewards;
    };
    const Case cases[] = {
        {"close video", [](cs::TestWorld& world) { world.tapCanvas({0, -145}); }, true, 0},
        {"keep watching", [](cs::TestWorld& world) { world.tapCanvas({0, -25}); }, false, 1},
        {"back key", [](cs::TestWorld& world) { world.pressBack(); }, false, 1},
    };
    for (const Case& c : cases) {
        rewards = 0;
        ASSERT_TRUE(showLoaded(AdKind::RewardedVideo)) << c.answer;
        w.runFor(2);
        w.tapCanvas({290, 580});
        EXPECT_TRUE(net.showing()) << c.answer << ": the X does not close at once";
        EXPECT_TRUE(active("LeaveQuestion")) << c.answer;
        EXPECT_EQ(text("Warning"), "You will lose your reward.");
        c.give(w);
        EXPECT_FALSE(active("LeaveQuestion")) << c.answer;
        EXPECT_EQ(!net.showing(), c.closed) << c.answer;
        // About 4 s of the video were left when the X was tapped, so 8 s let it finish if it goes
        // on.
        w.runFor(8);
        EXPECT_EQ(rewards, c.rewards) << c.answer;
        // A video watched to the end stays on screen until closed, and the next case needs it
        // gone.
        if (net.showing()) net.closeShowingAd();
        w.step(2);
        EXPECT_EQ(events.back(), "closed") << c.answer;
    }
}

TEST_F(AdsOnScreen, AppOpenAdKeepsItsInstallButtonInSightAndContinuesToTheApp) {
    ASSERT_TRUE(showLoaded(AdKind::WelcomeBack));
    w.step();
    ASSERT_TRUE(active("ContinueButton"));
    ASSERT_TRUE(active("InstallButton")) << "the app's bar leaves the ad's own button in sight";
    w.tapCanvas({0, -558});
    w.step();
    EXPECT_TRUE(net.showing()) << "Install is the ad's, not the way back to the app";
    EXPECT_EQ(events.back(), "clicked");
    w.tapCanvas({195, 592});
    EXPECT_FALSE(net.showing());
    w.step();
    EXPECT_EQ(events.back(), "closed");
}

TEST_F(AdsOnScreen, TheViewGoesWithTheAd) {
    auto ad = showLoaded(AdKind::Interstitial);
    ASSERT_TRUE(find("FullScreenAd_interstitial"));
    // `ad` is still held here, so the view goes because of destroy() and not because the last
    // reference was dropped.
    ad->destroy();
    w.step();
    EXPECT_FALSE(find("FullScreenAd_interstitial"));
}

}  // namespace

// The "video" breathes by growing a little: it never shrinks to show the dark frame behind it.
TEST_F(AdsOnScreen, TheBreathingPictureAlwaysCoversTheScreen) {
    ASSERT_TRUE(showLoaded(AdKind::Interstitial));
    cs::Object* picture = find("Picture");
    ASSERT_TRUE(picture);
    // Both start outside the expected range, so the first frames replace them.
    float least = 2, most = 0;
    for (int i = 0; i < 150; ++i) {
        w.step();
        least = std::min(least, picture->localScale().x);
        most = std::max(most, picture->localScale().x);
    }
    EXPECT_GE(least, 1.f);
    EXPECT_GT(most, 1.02f) << "it still moves";
}
