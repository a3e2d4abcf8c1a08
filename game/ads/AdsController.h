#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Clock.h"
#include "engine/runtime/PerEngine.h"
#include "game/ads/FullScreenSlot.h"
#include "sdk/ads/AdTypes.h"

namespace cs::ads {
class BannerStrip;
struct StartReport;
}  // namespace cs::ads

namespace cs {

struct AdFormat;

// The one way the game uses the ad network: it starts the network, keeps an interstitial,
// a rewarded and an app-open ad loaded ahead of need, shows them when a game flow asks, keeps a
// banner at the bottom on request and shows the app-open ad on return to the foreground.
// What sets each format apart (its unit, its lines, what its events do) is in AdFormat.cpp.
class AdsController : public Component {
public:
    static PerEngine<Ref<AdsController>> Instance;
    // True from the opening of a full-screen ad until one second after it closes.
    static PerEngine<bool> isPausedDueToAd;

    std::chrono::hours APPOPEN_TIMEOUT{4};
    Clock::TimePoint appOpenExpireTime{};
    FullScreenSlot appOpenAd;
    std::shared_ptr<ads::BannerStrip> bannerView;
    FullScreenSlot interstitialAd;
    FullScreenSlot rewardedAd;
    FullScreenSlot rewardedInterstitialAd;

    bool isTestAds = false;
    std::string BannerID, InterstitialID, RewardedID, AppOpenID;

    AdsController();

    void onCreate() override;
    void onStart() override;
    void onPause(bool paused) override;

    // What became of a request for a rewarded video.
    enum class RewardedShow {
        Showing,  // on its way to the screen: the callback runs if the player earns the reward
        NoVideo,  // nothing to show (none loaded, or no ad service): the callback is dropped
    };

    // Game flows.
    void ShowInterstitialAd();
    RewardedShow ShowRewardedAd(std::function<void()> callback);
    void RequestBannerAd();
    void RemoveBanner();

    // Entry points for buttons and tools.
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadAppOpenAd();
    void RequestAndLoadRewardedInterstitialAd();
    void DestroyBannerAd();
    void DestroyInterstitialAd();
    void DestroyAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    void ShowAppOpenAd();
    void ReleaseAppOpen();
    void OpenAdInspector();
    void LoadConsentScene();

    // Callers that may run without a live ad service (a scene started on its own) go through
    // these: the request is logged and skipped instead of failing.
    static void ShowInterstitial(Engine& engine);
    static RewardedShow ShowRewarded(Engine& engine, std::function<void()> callback);
    static void RequestBanner(Engine& engine);

    // The format's sample unit when `isTestAds` is set or the format has no configured one,
    // else the configured unit.
    std::string unitFor(const AdFormat& format) const;
    static ads::AdUnitRequest CreateAdRequest() { return {}; }
    // Raises the engine's pause flag: a full-screen ad has opened.
    static void holdPause(Engine& engine);
    // Clears the pause flag one second of game time from now, unless owner is gone by then or
    // another full-screen ad has opened meanwhile (that one's own close releases it).
    static void releasePauseAfterASecond(Engine& engine, const Lifetime& owner);

private:
    // Counts the openings that raised the pause flag, so that a release knows whether a later ad
    // holds it now.
    static PerEngine<uint64_t> pauseHolds_;

    void HandleInitCompleteAction(const ads::StartReport& report);
    void PrintStatus(const std::string& message);
    void CallDelay();
};

}  // namespace cs
