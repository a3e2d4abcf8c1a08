/*
 * Runs banner ads against the engine's simulated ad network, one frame at a time, and compares
 * what the game hears with what is on screen. The fixture hooks a banner's events to shared
 * counters and lists; a test then asks for a load, steps past the load latency and reads them.
 * Showing, hiding and destroying change the screen state at once, while impressions and taps are
 * heard only once a later frame has run.
 */
#include "AdsTestSupport.h"
#include "engine/core/Object.h"

using namespace adstest;

namespace {

// A banner with every event counted.
class Banners : public AdsTest {
protected:
    // The handlers capture the fixture and not the banner, so several banners made in one test add
    // to the same totals.
    std::unique_ptr<BannerStrip> make(BannerSize size = BannerSize::kStrip, BannerPlace pos = BannerPlace::Bottom) {
        auto b = std::make_unique<BannerStrip>(e, SampleUnits::kBanner, size, pos);
        b->whenLoaded += [this] { loads++; };
        b->whenLoadFailed += [this](const LoadFailure& err) { failures.push_back(err.message); };
        b->whenImpressionCounted += [this] { impressions++; };
        b->whenEarned += [this](const Earning& v) { paid += v.micros; };
        b->whenTapped += [this] { order.push_back("clicked"); };
        b->whenOpened += [this] { order.push_back("opened"); };
        b->whenClosed += [this] { order.push_back("closed"); };
        return b;
    }
    // The extra frame makes sure the answer has arrived even if the summed frame times fall a hair
    // short of the latency.
    void afterLatency() { runFor(net.config().loadLatency + kFrame); }

    // Totals over all the banners a test makes; `order` takes only the tap events, in the order
    // they arrive.
    int loads = 0, impressions = 0;
    int64_t paid = 0;
    std::vector<std::string> failures, order;
};

TEST_F(Banners, ALoadedBannerIsOnScreenAndRecordsOneImpressionPerAd) {
    auto banner = make();
    EXPECT_FALSE(banner->onScreen()) << "nothing to show before the load";
    banner->load(AdUnitRequest{});
    afterLatency();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(banner->onScreen());
    EXPECT_EQ(net.visibleBannerCount(), 1);
    // The impression and its earning have been raised by the end of this frame.
    frames(1);
    EXPECT_EQ(impressions, 1);
    EXPECT_GT(paid, 0);

    banner->hide();
    EXPECT_FALSE(banner->onScreen());
    EXPECT_EQ(net.visibleBannerCount(), 0);
    banner->show();
    frames(5);
    EXPECT_TRUE(banner->onScreen());
    EXPECT_EQ(impressions, 1) << "showing the same ad again is not a new impression";

    banner->load(AdUnitRequest{});
    afterLatency();
    frames(1);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(impressions, 2) << "a new ad is a new impression";
}

TEST_F(Banners, HiddenBeforeItLoadsItStaysHiddenUntilShown) {
    auto banner = make(BannerSize::kBox, BannerPlace::Middle);
    banner->load(AdUnitRequest{});
    // There is no ad to hide yet, so the banner has to remember the call until the load is
    // answered.
    banner->hide();
    afterLatency();
    frames(10);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(banner->loaded());
    EXPECT_FALSE(banner->onScreen());
    EXPECT_EQ(impressions, 0);

    banner->show();
    EXPECT_TRUE(banner->onScreen());
    EXPECT_EQ(impressions, 0) << "the impression is an event of the next frame";
    frames(1);
    EXPECT_EQ(impressions, 1);
}

TEST_F(Banners, AFailedLoadShowsNothingAndAFailedReloadKeepsTheAdShown) {
    configure([](AdNetworkConfig& c) { c.fillRate = 0; });
    auto banner = make();
    banner->load(AdUnitRequest{});
    afterLatency();
    EXPECT_EQ(failures, (std::vector<std::string>{"No fill."}));
    EXPECT_FALSE(banner->onScreen());

    configure([](AdNetworkConfig& c) { c.fillRate = 1; });
    banner->load(AdUnitRequest{});
    afterLatency();
    // The fill rate is still 1, so being offline is what fails this third load; the ad from the
    // second one must stay up.
    configure([](AdNetworkConfig& c) { c.offline = true; });
    banner->load(AdUnitRequest{});
    afterLatency();
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_TRUE(banner->onScreen());
}

TEST_F(Banners, ANewLoadReplacesTheOneInFlight) {
    auto banner = make();
    banner->load(AdUnitRequest{});
    // Thirty frames are half a second, which must be less than the load latency: had the first
    // load been answered by now, two loads would be counted.
    frames(30);
    banner->load(AdUnitRequest{});
    runFor(5);
    EXPECT_EQ(loads, 1);
    // The replaced load still counts as a request, though it is never answered.
    EXPECT_EQ(net.requestCount(AdKind::Banner), 2);
}

TEST_F(Banners, DestroyTakesItAwayForGood) {
    auto banner = make();
    banner->load(AdUnitRequest{});
    afterLatency();
    frames(1);
    // Taken while the banner lives and searched again after its destroy, so the canvas has to
    // outlive the strip.
    cs::Object* canvas = net.canvas();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->find("Banner"));

    banner->destroy();
    EXPECT_TRUE(banner->destroyed());
    EXPECT_FALSE(banner->onScreen());
    EXPECT_EQ(net.visibleBannerCount(), 0);
    frames(1);
    EXPECT_FALSE(canvas->find("Banner")) << "its strip is gone at the end of the frame";

    // Neither call may bring the banner back or reach the network; the misuse shows only as an
    // error on the last log line.
    banner->show();
    banner->load(AdUnitRequest{});
    runFor(5);
    EXPECT_FALSE(banner->onScreen());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(net.requestCount(AdKind::Banner), 1) << "a destroyed banner makes no requests";
    EXPECT_TRUE(e.log().lines().back().level == cs::LogLevel::Error);
}

TEST_F(Banners, DestroyedOrDeletedWhileLoadingNeverHearsBack) {
    auto destroyed = make();
    destroyed->load(AdUnitRequest{});
    destroyed->destroy();
    auto deleted = make();
    deleted->load(AdUnitRequest{});
    // Frees the banner with its load pending, so an answer sent to it would touch freed memory;
    // the other banner is destroyed but its object lives on.
    deleted.reset();
    runFor(5);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(impressions, 0);
}

TEST_F(Banners, ABannerDeletedBeforeItsImpressionArrivesIsSafe) {
    // In manual mode the test answers the load itself, which lets it delete the banner exactly
    // between the loaded event and the impression.
    net.setManual(true);
    auto banner = make();
    banner->load(AdUnitRequest{});
    net.completePendingLoads();
    frames(1);
    ASSERT_EQ(loads, 1);  // the impression is queued for the next frame
    banner.reset();
    frames(2);
    EXPECT_EQ(impressions, 0);
}

TEST_F(Banners, AClickOpensTheAdvertisersPageAndComesBack) {
    auto banner = make();
    EXPECT_FALSE(net.clickBanner(SampleUnits::kBanner)) << "not on screen yet";
    banner->load(AdUnitRequest{});
    afterLatency();
    EXPECT_TRUE(net.clickBanner(SampleUnits::kBanner));
    EXPECT_TRUE(order.empty());
    frames(1);
    // One tap is spread over two frames: the tap and the opening come together, the return a frame
    // later.
    EXPECT_EQ(order, (std::vector<std::string>{"clicked", "opened"}));
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"clicked", "opened", "closed"}));

    banner->hide();
    EXPECT_FALSE(net.clickBanner(SampleUnits::kBanner)) << "a hidden banner cannot be tapped";
}

TEST_F(Banners, AnInvalidSizeFallsBackToTheStandardBanner) {
    // The size is replaced and the error logged on construction, before any load.
    auto banner = make(BannerSize{0, -5});
    EXPECT_EQ(banner->size(), BannerSize::kStrip);
    EXPECT_EQ(e.log().lines().back().level, cs::LogLevel::Error);
}

}  // namespace
