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
    std::optional<LoadFailure> failure;
};

// Starts a load of a full-screen kind.
inline void loadKind(cs::Engine& engine, AdKind kind, const std::string& unit, LoadAnswer& a, AdUnitRequest request = {}) {
    FullScreenAd::load(engine, kind, unit, request, [&a](std::shared_ptr<FullScreenAd> ad, const LoadFailure* failure) {
        a.done = true;
        a.answers++;
        a.ad = ad;
        if (failure) a.failure = *failure;
    });
}

inline const char* sampleUnit(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return SampleUnits::kBanner;
        case AdKind::Interstitial: return SampleUnits::kInterstitial;
        case AdKind::RewardedVideo: return SampleUnits::kRewardedVideo;
        case AdKind::RewardedBreak: return SampleUnits::kRewardedBreak;
        case AdKind::WelcomeBack: return SampleUnits::kWelcomeBack;
    }
    return "";
}

inline const AdKind kFullScreenKinds[] = {AdKind::Interstitial, AdKind::RewardedVideo, AdKind::RewardedBreak,
                                          AdKind::WelcomeBack};

inline std::string kindName(const ::testing::TestParamInfo<AdKind>& p) {
    std::string n = toString(p.param);
    for (auto& ch : n)
        if (ch == ' ') ch = '_';
    return n;
}

// Shows any full-screen ad; rewarded kinds count their rewards into `rewards`.
inline void showAny(FullScreenAd& ad, int* rewards = nullptr, EarnedReward* last = nullptr) {
    ad.show([rewards, last](const EarnedReward& r) {
        if (rewards) ++*rewards;
        if (last) *last = r;
    });
}

// Writes every event of a full-screen ad into one list, in arrival order.
inline void record(FullScreenAd& ad, std::vector<std::string>& events) {
    ad.whenOpened += [&events] { events.push_back("opened"); };
    ad.whenImpressionCounted += [&events] { events.push_back("impression"); };
    ad.whenEarned += [&events](const Earning& e) {
        events.push_back(e.micros > 0 && e.currency == "USD" ? "paid" : "paid(bad value)");
    };
    ad.whenTapped += [&events] { events.push_back("clicked"); };
    ad.whenClosed += [&events] { events.push_back("closed"); };
    ad.whenShowFailed += [&events](const AdFailure& f) {
        events.push_back(std::string("failed:") + toString(f.reason));
    };
}

// An engine and its ad network; loads always fill unless a test says otherwise.
class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        AdNetworkConfig c = net.config();
        c.fillRate = 1;
        c.interstitialInterval = 0;  // the frequency cap has tests of its own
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
        loadKind(e, kind, sampleUnit(kind), a);
        runFor(net.config().loadLatency + kFrame);
        EXPECT_TRUE(a.ad) << "a " << toString(kind) << " load did not fill";
        return a.ad;
    }

    cs::Engine e{cs::EngineConfig{}};
    AdNetwork& net = AdNetwork::of(e);
};

}  // namespace adstest
