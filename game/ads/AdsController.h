#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Clock.h"

namespace cs::ads {
class BannerView;
class InterstitialAd;
class RewardedAd;
class RewardedInterstitialAd;
class AppOpenAd;
class InitializationStatus;
}  // namespace cs::ads

namespace cs {

// The one way the game uses the ad network: it initialises the network, keeps an interstitial,
// a rewarded and an app-open ad loaded ahead of need, shows them when a game flow asks, keeps a
// banner at the bottom on request and shows the app-open ad on return to the foreground.
class AdsController : public Component {
public:
    static Ref<AdsController> Instance;
    // True from the opening of a full-screen ad until one second after it closes.
    static bool isPausedDueToAd;

    std::chrono::hours APPOPEN_TIMEOUT{4};
    Clock::TimePoint appOpenExpireTime{};
    std::shared_ptr<ads::AppOpenAd> appOpenAd;
    std::shared_ptr<ads::BannerView> bannerView;
    std::shared_ptr<ads::InterstitialAd> interstitialAd;
    std::shared_ptr<ads::RewardedAd> rewardedAd;
    std::shared_ptr<ads::RewardedInterstitialAd> rewardedInterstitialAd;
    int32_t retryAttempt = 0;

    bool isTestAds = false;
    std::string BannerID, InterstitialID, RewardedID, AppOpenID;

    void onCreate() override;
    void onStart() override;
    void onPause(bool paused) override;

    // Game flows.
    void ShowInterstitialAd();
    void ShowRewardedAd(std::function<void()> callback);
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
    static void ShowInterstitial();
    static void ShowRewarded(std::function<void()> callback);
    static void RequestBanner();

    // The configured or sample identifier of each kind, as `isTestAds` chooses.
    std::string bannerUnit() const;
    std::string interstitialUnit() const;
    std::string rewardedUnit() const;
    std::string appOpenUnit() const;

private:
    void HandleInitCompleteAction(const ads::InitializationStatus& status);
    void PrintStatus(const std::string& message);
    void CallDelay();
    void RegisterEventHandlersRewarded(const std::shared_ptr<ads::RewardedAd>& ad);
    void RegisterInterstitialEvents(const std::shared_ptr<ads::InterstitialAd>& ad);
    void RegisterAppOpenEvents(const std::shared_ptr<ads::AppOpenAd>& ad);
    void RegisterBannerEvents(const std::shared_ptr<ads::BannerView>& banner);
};

}  // namespace cs
