#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/Ads.h"

namespace adstest {

using namespace cs::ads;

inline constexpr float kFrame = 1.f / 60.f;

// How one load ended, whatever the format.
struct LoadAnswer {
    bool done = false;
    int answers = 0;
    std::shared_ptr<FullScreenAd> ad;
    std::optional<LoadAdError> error;
};

template <class T>
std::function<void(std::shared_ptr<T>, const LoadAdError*)> into(LoadAnswer& a) {
    return [&a](std::shared_ptr<T> ad, const LoadAdError* error) {
        a.done = true;
        a.answers++;
        a.ad = ad;
        if (error) a.error = *error;
    };
}

// Starts a load of a full-screen kind.
inline void loadKind(AdKind kind, const std::string& unit, LoadAnswer& a) {
    switch (kind) {
        case AdKind::Interstitial: InterstitialAd::Load(unit, AdRequest{}, into<InterstitialAd>(a)); break;
        case AdKind::Rewarded: RewardedAd::Load(unit, AdRequest{}, into<RewardedAd>(a)); break;
        case AdKind::RewardedInterstitial:
            RewardedInterstitialAd::Load(unit, AdRequest{}, into<RewardedInterstitialAd>(a));
            break;
        case AdKind::AppOpen: AppOpenAd::Load(unit, ScreenOrientation::Portrait, AdRequest{}, into<AppOpenAd>(a)); break;
        case AdKind::Banner: ADD_FAILURE() << "banners load through BannerView"; break;
    }
}

inline const char* sampleUnit(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return SampleAdUnits::kBanner;
        case AdKind::Interstitial: return SampleAdUnits::kInterstitial;
        case AdKind::Rewarded: return SampleAdUnits::kRewarded;
        case AdKind::RewardedInterstitial: return SampleAdUnits::kRewardedInterstitial;
        case AdKind::AppOpen: return SampleAdUnits::kAppOpen;
    }
    return "";
}

inline const AdKind kFullScreenKinds[] = {AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial,
                                          AdKind::AppOpen};

// Shows any full-screen ad; rewarded kinds count their rewards into `rewards`.
inline void showAny(FullScreenAd& ad, int* rewards = nullptr, Reward* last = nullptr) {
    auto onReward = [rewards, last](Reward r) {
        if (rewards) ++*rewards;
        if (last) *last = r;
    };
    if (auto* i = dynamic_cast<InterstitialAd*>(&ad)) i->Show();
    else if (auto* r = dynamic_cast<RewardedAd*>(&ad)) r->Show(onReward);
    else if (auto* ri = dynamic_cast<RewardedInterstitialAd*>(&ad)) ri->Show(onReward);
    else if (auto* o = dynamic_cast<AppOpenAd*>(&ad)) o->Show();
}

// Writes every event of a full-screen ad into one list, in arrival order.
inline void record(FullScreenAd& ad, std::vector<std::string>& events) {
    ad.OnAdFullScreenContentOpened += [&events] { events.push_back("opened"); };
    ad.OnAdImpressionRecorded += [&events] { events.push_back("impression"); };
    ad.OnAdPaid += [&events](const AdValue& v) {
        events.push_back(v.value > 0 && v.currencyCode == "USD" ? "paid" : "paid(bad value)");
    };
    ad.OnAdClicked += [&events] { events.push_back("clicked"); };
    ad.OnAdFullScreenContentClosed += [&events] { events.push_back("closed"); };
    ad.OnAdFullScreenContentFailed += [&events](const AdError& e) {
        events.push_back("failed:" + std::to_string(e.GetCode()));
    };
}

// An engine and its ad network; loads always fill unless a test says otherwise.
class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        AdNetworkConfig c = net.config();
        c.fillRate = 1;
        net.configure(c);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) e.step(kFrame);
    }
    // Whole frames covering this much real time.
    void runFor(double seconds) { frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }
    void configure(const std::function<void(AdNetworkConfig&)>& change) {
        AdNetworkConfig c = net.config();
        change(c);
        net.configure(c);
    }
    // A loaded ad of this kind from the sample unit.
    std::shared_ptr<FullScreenAd> loaded(AdKind kind) {
        LoadAnswer a;
        loadKind(kind, sampleUnit(kind), a);
        runFor(net.config().loadLatency + kFrame);
        EXPECT_TRUE(a.ad) << "a " << toString(kind) << " load did not fill";
        return a.ad;
    }

    cs::Engine e{cs::EngineConfig{}};
    AdNetwork& net = AdNetwork::current();
};

}  // namespace adstest
