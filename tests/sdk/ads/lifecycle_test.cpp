/*
 * Checks how an ad network's life follows its engine: one network per engine, ads that outlive it,
 * and a canvas destroyed under it. Blocks do the work, as an engine is destroyed on leaving one
 * while ads or another engine live on outside. State is set before the loss and read after it.
 */
#include "AdsTestSupport.h"
#include "engine/core/Object.h"

using namespace adstest;

namespace {

TEST(AdNetworkLifetime, EachEngineHasItsOwnNetworkAndCanvas) {
    cs::Engine outer{cs::EngineConfig{}};
    AdNetwork& first = AdNetwork::of(outer);
    first.setManual(true);
    {
        cs::Engine inner{cs::EngineConfig{}};
        AdNetwork& second = AdNetwork::of(inner);
        EXPECT_NE(&second, &first);
        EXPECT_FALSE(second.config().manual);
        EXPECT_EQ(second.canvas()->scene(), &inner.scenes().kept());
    }
    EXPECT_EQ(&AdNetwork::of(outer), &first);
    EXPECT_TRUE(first.config().manual);
}

TEST(AdNetworkLifetime, AdsKeptPastTheirEngineAreHarmless) {
    // Both are declared outside the engine's block, so they outlive it.
    std::shared_ptr<FullScreenAd> ad;
    std::unique_ptr<BannerStrip> banner;
    {
        cs::Engine engine{cs::EngineConfig{}};
        AdNetworkConfig c = AdNetwork::of(engine).config();
        c.fillRate = 1;
        AdNetwork::of(engine).configure(c);
        LoadAnswer a;
        loadKind(engine, AdKind::RewardedVideo, SampleUnits::kRewardedVideo, a);
        banner = std::make_unique<BannerStrip>(engine, SampleUnits::kBanner, BannerSize::kStrip, BannerPlace::Bottom);
        banner->load(AdUnitRequest{});
        // 90 frames are 1.5 s, past the default latency of 1.2 s, so both loads have answered.
        for (int i = 0; i < 90; ++i) engine.step(kFrame);
        ASSERT_TRUE(a.ad);
        ad = a.ad;
        showAny(*ad);  // on screen as the engine goes away
        banner->load(AdUnitRequest{});  // in flight as the engine goes away
    }
    int rewards = 0;
    showAny(*ad, &rewards);
    ad->destroy();
    banner->show();
    banner->load(AdUnitRequest{});
    banner.reset();
    ad.reset();
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, DestroyingTheAdsCanvasRetiresTheNetworkAndANewOneStartsClean) {
    net.setManual(true);
    LoadAnswer a;
    loadKind(e, AdKind::Interstitial, SampleUnits::kInterstitial, a);
    cs::destroy(*net.canvas());
    frames(1);

    // From here on the test goes through `fresh`; `net` still names the retired network.
    AdNetwork& fresh = AdNetwork::of(e);
    ASSERT_TRUE(fresh.canvas());
    EXPECT_FALSE(fresh.config().manual);
    EXPECT_TRUE(fresh.requests().empty());
    runFor(3);
    EXPECT_FALSE(a.done) << "the retired network's loads never answer";
}

}  // namespace
