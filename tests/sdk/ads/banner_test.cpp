#include "AdsTestSupport.h"
#include "engine/core/Object.h"

using namespace adstest;

namespace {

// A banner with every event counted.
class Banners : public AdsTest {
protected:
    std::unique_ptr<BannerView> make(AdSize size = AdSize::Banner, AdPosition pos = AdPosition::Bottom) {
        auto b = std::make_unique<BannerView>(SampleAdUnits::kBanner, size, pos);
        b->OnBannerAdLoaded += [this] { loads++; };
        b->OnBannerAdLoadFailed += [this](const LoadAdError& err) { failures.push_back(err.GetMessage()); };
        b->OnAdImpressionRecorded += [this] { impressions++; };
        b->OnAdPaid += [this](const AdValue& v) { paid += v.value; };
        b->OnAdClicked += [this] { order.push_back("clicked"); };
        b->OnAdFullScreenContentOpened += [this] { order.push_back("opened"); };
        b->OnAdFullScreenContentClosed += [this] { order.push_back("closed"); };
        return b;
    }
    void afterLatency() { runFor(net.config().loadLatency + kFrame); }

    int loads = 0, impressions = 0;
    int64_t paid = 0;
    std::vector<std::string> failures, order;
};

TEST_F(Banners, ALoadedBannerIsOnScreenAndRecordsOneImpressionPerAd) {
    auto banner = make();
    EXPECT_FALSE(banner->IsVisible()) << "nothing to show before the load";
    banner->LoadAd(AdRequest{});
    afterLatency();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(banner->IsVisible());
    EXPECT_EQ(net.visibleBannerCount(), 1);
    frames(1);
    EXPECT_EQ(impressions, 1);
    EXPECT_GT(paid, 0);

    banner->Hide();
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_EQ(net.visibleBannerCount(), 0);
    banner->Show();
    frames(5);
    EXPECT_TRUE(banner->IsVisible());
    EXPECT_EQ(impressions, 1) << "showing the same ad again is not a new impression";

    banner->LoadAd(AdRequest{});
    afterLatency();
    frames(1);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(impressions, 2) << "a new ad is a new impression";
}

TEST_F(Banners, HiddenBeforeItLoadsItStaysHiddenUntilShown) {
    auto banner = make(AdSize::MediumRectangle, AdPosition::Center);
    banner->LoadAd(AdRequest{});
    banner->Hide();
    afterLatency();
    frames(10);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(banner->IsLoaded());
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_EQ(impressions, 0);

    banner->Show();
    EXPECT_TRUE(banner->IsVisible());
    EXPECT_EQ(impressions, 0) << "the impression is an event of the next frame";
    frames(1);
    EXPECT_EQ(impressions, 1);
}

TEST_F(Banners, AFailedLoadShowsNothingAndAFailedReloadKeepsTheAdShown) {
    configure([](AdNetworkConfig& c) { c.fillRate = 0; });
    auto banner = make();
    banner->LoadAd(AdRequest{});
    afterLatency();
    EXPECT_EQ(failures, (std::vector<std::string>{"No fill."}));
    EXPECT_FALSE(banner->IsVisible());

    configure([](AdNetworkConfig& c) { c.fillRate = 1; });
    banner->LoadAd(AdRequest{});
    afterLatency();
    configure([](AdNetworkConfig& c) { c.offline = true; });
    banner->LoadAd(AdRequest{});
    afterLatency();
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_TRUE(banner->IsVisible());
}

TEST_F(Banners, ANewLoadReplacesTheOneInFlight) {
    auto banner = make();
    banner->LoadAd(AdRequest{});
    frames(30);
    banner->LoadAd(AdRequest{});
    runFor(5);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(net.requestCount(AdKind::Banner), 2);
}

TEST_F(Banners, DestroyTakesItAwayForGood) {
    auto banner = make();
    banner->LoadAd(AdRequest{});
    afterLatency();
    frames(1);
    cs::Object* canvas = net.canvas();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->find("Banner"));

    banner->Destroy();
    EXPECT_TRUE(banner->IsDestroyed());
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_EQ(net.visibleBannerCount(), 0);
    frames(1);
    EXPECT_FALSE(canvas->find("Banner")) << "its strip is gone at the end of the frame";

    banner->Show();
    banner->LoadAd(AdRequest{});
    runFor(5);
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(net.requestCount(AdKind::Banner), 1) << "a destroyed banner makes no requests";
    EXPECT_TRUE(e.log().lines().back().level == cs::LogLevel::Error);
}

TEST_F(Banners, DestroyedOrDeletedWhileLoadingNeverHearsBack) {
    auto destroyed = make();
    destroyed->LoadAd(AdRequest{});
    destroyed->Destroy();
    auto deleted = make();
    deleted->LoadAd(AdRequest{});
    deleted.reset();
    runFor(5);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(impressions, 0);
}

TEST_F(Banners, ABannerDeletedBeforeItsImpressionArrivesIsSafe) {
    net.setManual(true);
    auto banner = make();
    banner->LoadAd(AdRequest{});
    net.completePendingLoads();
    frames(1);
    ASSERT_EQ(loads, 1);  // the impression is queued for the next frame
    banner.reset();
    frames(2);
    EXPECT_EQ(impressions, 0);
}

TEST_F(Banners, AClickOpensTheAdvertisersPageAndComesBack) {
    auto banner = make();
    EXPECT_FALSE(net.clickBanner(SampleAdUnits::kBanner)) << "not on screen yet";
    banner->LoadAd(AdRequest{});
    afterLatency();
    EXPECT_TRUE(net.clickBanner(SampleAdUnits::kBanner));
    EXPECT_TRUE(order.empty());
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"clicked", "opened"}));
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"clicked", "opened", "closed"}));

    banner->Hide();
    EXPECT_FALSE(net.clickBanner(SampleAdUnits::kBanner)) << "a hidden banner cannot be tapped";
}

TEST_F(Banners, AnInvalidSizeFallsBackToTheStandardBanner) {
    auto banner = make(AdSize{0, -5});
    EXPECT_EQ(banner->GetAdSize(), AdSize::Banner);
    EXPECT_EQ(e.log().lines().back().level, cs::LogLevel::Error);
}

}  // namespace
