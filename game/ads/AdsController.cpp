#include "game/ads/AdsController.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "game/shell/SceneNames.h"
#include "sdk/ads/AppOpenAd.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/ads/RewardedInterstitialAd.h"
#include "sdk/ads/SampleAdUnits.h"
#include "engine/platform/Settings.h"

namespace cs {

Ref<AdsController> AdsController::Instance;
bool AdsController::isPausedDueToAd = false;

namespace {

// "{0} (currency: {1}, value: {2}"
std::string paidLine(const std::string& what, const ads::AdValue& v) {
    return what + " (currency: " + v.currencyCode + ", value: " + std::to_string(v.value);
}

}  // namespace

// ---- start-up ----

void AdsController::onCreate() {
    if (Instance) return;  // a later service leaves the first one in place
    Instance = this;
    keepAcrossScenes(object());
}

void AdsController::onStart() {
    ads::MobileAds::SetiOSAppPauseOnBackground(true);
    ads::RequestConfiguration config;
    config.tagForChildDirectedTreatment = ads::TagForChildDirectedTreatment::Unspecified;
    ads::MobileAds::SetRequestConfiguration(config);
    Ref<AdsController> self(this);
    ads::MobileAds::Initialize([self](const ads::InitializationStatus& status) {
        // Arrives on the network's thread: only touch the service through the main thread.
        if (self) self->HandleInitCompleteAction(status);
    });
}

void AdsController::HandleInitCompleteAction(const ads::InitializationStatus&) {
    PrintStatus("Initialization complete.");
    Ref<AdsController> self(this);
    ads::MobileAds::RunOnMainThread([self] {
        if (!self) return;
        self->RequestAndLoadInterstitialAd();
        self->RequestAndLoadRewardedAd();
        self->RequestAndLoadAppOpenAd();
        self->PrintStatus("Initialization complete.");
    });
}

void AdsController::PrintStatus(const std::string& message) { logger().info(message); }

std::string AdsController::bannerUnit() const { return isTestAds ? ads::SampleAdUnits::kBanner : BannerID; }
std::string AdsController::interstitialUnit() const {
    return isTestAds ? ads::SampleAdUnits::kInterstitial : InterstitialID;
}
std::string AdsController::rewardedUnit() const { return isTestAds ? ads::SampleAdUnits::kRewarded : RewardedID; }
std::string AdsController::appOpenUnit() const { return isTestAds ? ads::SampleAdUnits::kAppOpen : AppOpenID; }

// ---- banner ----

void AdsController::RequestBannerAd() {
    PrintStatus("Requesting Banner ad.");
    if (bannerView) bannerView->Destroy();
    bannerView = std::make_shared<ads::BannerView>(bannerUnit(), ads::AdSize::Banner, ads::AdPosition::Bottom);
    RegisterBannerEvents(bannerView);
    bannerView->LoadAd(ads::AdRequest{});
}

void AdsController::RegisterBannerEvents(const std::shared_ptr<ads::BannerView>& b) {
    b->OnBannerAdLoaded += [] { logger().info("Banner ad loaded."); };
    b->OnBannerAdLoadFailed += [](const ads::LoadAdError& e) {
        logger().info("Banner ad failed to load with error: " + e.GetMessage());
    };
    b->OnAdFullScreenContentOpened += [] { logger().info("Banner ad opening."); };
    b->OnAdFullScreenContentClosed += [] { logger().info("Banner ad closed."); };
    b->OnAdImpressionRecorded += [] { logger().info("Banner ad recorded an impression."); };
    b->OnAdClicked += [] { logger().info("Banner ad recorded a click."); };
    b->OnAdPaid += [](const ads::AdValue& v) { logger().info(paidLine("Banner ad received a paid event.", v)); };
}

void AdsController::RemoveBanner() {
    if (!bannerView) return;
    bannerView->Destroy();
    bannerView.reset();
}

void AdsController::DestroyBannerAd() {
    if (bannerView) bannerView->Destroy();
}

// ---- interstitial ----

void AdsController::RequestAndLoadInterstitialAd() {
    PrintStatus("Requesting Interstitial ad.");
    if (interstitialAd) interstitialAd->Destroy();
    Ref<AdsController> self(this);
    ads::InterstitialAd::Load(interstitialUnit(), ads::AdRequest{},
                              [self](std::shared_ptr<ads::InterstitialAd> ad, const ads::LoadAdError* error) {
                                  if (!self) return;
                                  if (error) {
                                      self->PrintStatus("Interstitial ad failed to load with error: " + error->GetMessage());
                                      return;
                                  }
                                  if (!ad) {
                                      self->PrintStatus("Interstitial ad failed to load.");
                                      return;
                                  }
                                  self->PrintStatus("Interstitial ad loaded.");
                                  self->interstitialAd = ad;
                                  self->RegisterInterstitialEvents(ad);
                              });
}

void AdsController::RegisterInterstitialEvents(const std::shared_ptr<ads::InterstitialAd>& ad) {
    Ref<AdsController> self(this);
    ad->OnAdFullScreenContentOpened += [self] {
        logger().info("Interstitial ad opening.");
        isPausedDueToAd = true;
    };
    ad->OnAdFullScreenContentClosed += [self] {
        logger().info("Interstitial ad closed.");
        if (!self) return;
        self->RequestAndLoadInterstitialAd();
        self->CallDelay();
    };
    ad->OnAdImpressionRecorded += [] { logger().info("Interstitial ad recorded an impression."); };
    ad->OnAdClicked += [] { logger().info("Interstitial ad recorded a click."); };
    ad->OnAdFullScreenContentFailed += [](const ads::AdError& e) {
        logger().info("Interstitial ad failed to show with error: " + e.GetMessage());
    };
    ad->OnAdPaid += [](const ads::AdValue& v) { logger().info(paidLine("Interstitial ad received a paid event.", v)); };
}

void AdsController::ShowInterstitialAd() {
    if (interstitialAd && interstitialAd->CanShowAd()) {
        interstitialAd->Show();
        return;
    }
    RequestAndLoadInterstitialAd();
    PrintStatus("Interstitial ad is not ready yet.");
}

void AdsController::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
}

// ---- rewarded ----

void AdsController::RequestAndLoadRewardedAd() {
    PrintStatus("Requesting Rewarded ad.");
    Ref<AdsController> self(this);
    ads::RewardedAd::Load(rewardedUnit(), ads::AdRequest{},
                          [self](std::shared_ptr<ads::RewardedAd> ad, const ads::LoadAdError* error) {
                              if (!self) return;
                              if (!ad || error) {
                                  logger().error("Rewarded ad failed to load an ad with error : " +
                                                 (error ? error->ToString() : std::string()));
                                  return;
                              }
                              logger().info("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
                              self->rewardedAd = ad;
                              self->RegisterEventHandlersRewarded(ad);
                          });
}

void AdsController::RegisterEventHandlersRewarded(const std::shared_ptr<ads::RewardedAd>& ad) {
    Ref<AdsController> self(this);
    ad->OnAdPaid += [](const ads::AdValue& v) {
        logger().info("Rewarded ad paid " + std::to_string(v.value) + " " + v.currencyCode + ".");
    };
    ad->OnAdImpressionRecorded += [] {
        logger().info("Rewarded ad recorded an impression.");
        isPausedDueToAd = true;
    };
    ad->OnAdClicked += [] { logger().info("Rewarded ad was clicked."); };
    ad->OnAdFullScreenContentOpened += [] {
        logger().info("Rewarded ad full screen content opened.");
        isPausedDueToAd = true;
    };
    ad->OnAdFullScreenContentClosed += [self] {
        logger().info("Rewarded ad full screen content closed.");
        if (!self) return;
        self->CallDelay();
        self->RequestAndLoadRewardedAd();
    };
    ad->OnAdFullScreenContentFailed += [self](const ads::AdError& e) {
        logger().error("Rewarded ad failed to open full screen content with error : " + e.ToString());
        if (self) self->CallDelay();
    };
}

void AdsController::ShowRewardedAd(std::function<void()> callback) {
    if (rewardedAd && rewardedAd->CanShowAd()) {
        rewardedAd->Show([callback](ads::Reward reward) {
            if (callback) callback();
            char amount[32];
            std::snprintf(amount, sizeof amount, "%g", reward.amount);
            logger().info("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " + amount + ".");
        });
        return;
    }
    RequestAndLoadRewardedAd();
}

// ---- rewarded interstitial (only ever loaded on request, always with the sample unit) ----

void AdsController::RequestAndLoadRewardedInterstitialAd() {
    PrintStatus("Requesting Rewarded Interstitial ad.");
    Ref<AdsController> self(this);
    ads::RewardedInterstitialAd::Load(
        ads::SampleAdUnits::kRewardedInterstitial, ads::AdRequest{},
        [self](std::shared_ptr<ads::RewardedInterstitialAd> ad, const ads::LoadAdError* error) {
            if (!self) return;
            if (error) {
                self->PrintStatus("Rewarded interstitial ad failed to load with error: " + error->GetMessage());
                return;
            }
            if (!ad) {
                self->PrintStatus("Rewarded interstitial ad failed to load.");
                return;
            }
            self->PrintStatus("Rewarded interstitial ad loaded.");
            self->rewardedInterstitialAd = ad;
            ad->OnAdFullScreenContentOpened += [] { logger().info("Rewarded interstitial ad opening."); };
            ad->OnAdFullScreenContentClosed += [] { logger().info("Rewarded interstitial ad closed."); };
            ad->OnAdImpressionRecorded += [] { logger().info("Rewarded interstitial ad recorded an impression."); };
            ad->OnAdClicked += [] { logger().info("Rewarded interstitial ad recorded a click."); };
            ad->OnAdFullScreenContentFailed += [](const ads::AdError& e) {
                logger().info("Rewarded interstitial ad failed to show with error: " + e.GetMessage());
            };
            ad->OnAdPaid += [](const ads::AdValue& v) {
                logger().info(paidLine("Rewarded interstitial ad received a paid event.", v));
            };
        });
}

// ---- app-open ----

void AdsController::RequestAndLoadAppOpenAd() {
    PrintStatus("Requesting App Open ad.");
    DestroyAppOpenAd();
    Ref<AdsController> self(this);
    ads::AppOpenAd::Load(appOpenUnit(), ads::ScreenOrientation::Portrait, ads::AdRequest{},
                         [self](std::shared_ptr<ads::AppOpenAd> ad, const ads::LoadAdError* error) {
                             if (!self) return;
                             if (error) {
                                 self->PrintStatus("App open ad failed to load with error: " + error->GetMessage());
                                 return;
                             }
                             if (!ad) {
                                 self->PrintStatus("App open ad failed to load.");
                                 return;
                             }
                             self->PrintStatus("App Open ad loaded. Please background the app and return.");
                             self->appOpenAd = ad;
                             self->appOpenExpireTime = Engine::current().clock().now() + self->APPOPEN_TIMEOUT;
                             self->RegisterAppOpenEvents(ad);
                         });
}

void AdsController::RegisterAppOpenEvents(const std::shared_ptr<ads::AppOpenAd>& ad) {
    Ref<AdsController> self(this);
    ad->OnAdFullScreenContentOpened += [self] {
        logger().info("App open ad opened.");
        isPausedDueToAd = true;
        if (self) self->retryAttempt = 0;
    };
    ad->OnAdFullScreenContentClosed += [self] {
        logger().info("App open ad closed.");
        if (self) self->RequestAndLoadAppOpenAd();
    };
    ad->OnAdImpressionRecorded += [] { logger().info("App open ad recorded an impression."); };
    ad->OnAdClicked += [] { logger().info("App open ad recorded a click."); };
    ad->OnAdFullScreenContentFailed += [self](const ads::AdError& e) {
        logger().info("App open ad failed to show with error: " + e.GetMessage());
        if (!self) return;
        // Back off: 2, 4, 8, 16, 32 seconds, then 64 for every further failure.
        self->retryAttempt++;
        double delay = static_cast<double>(1 << std::min(6, self->retryAttempt));
        Engine::current().delayedCall(delay, false, [self] {
            if (self) self->RequestAndLoadAppOpenAd();
        }, self->token());
    };
    ad->OnAdPaid += [self](const ads::AdValue& v) {
        logger().info(paidLine("App open ad received a paid event.", v));
        if (self) self->CallDelay();
    };
}

bool AdsController::IsAppOpenAdAvailable() const {
    return appOpenAd && appOpenAd->CanShowAd() && Engine::current().clock().now() < appOpenExpireTime;
}

void AdsController::ShowAppOpenAd() {
    if (IsAppOpenAdAvailable()) appOpenAd->Show();
}

void AdsController::DestroyAppOpenAd() {
    if (!appOpenAd) return;
    appOpenAd->Destroy();
    appOpenAd.reset();
}

void AdsController::onPause(bool paused) {
    if (paused || isPausedDueToAd) return;
    ShowAppOpenAd();
}

// ---- the pause flag ----

void AdsController::CallDelay() {
    // Each release waits its own second; an earlier one may clear the flag first.
    Ref<AdsController> self(this);
    Engine::current().delayedCall(1.0, false, [] { isPausedDueToAd = false; }, token());
}

void AdsController::ReleaseAppOpen() { CallDelay(); }

// ---- tools ----

void AdsController::OpenAdInspector() {
    PrintStatus("Opening Ad inspector.");
    Ref<AdsController> self(this);
    ads::MobileAds::OpenAdInspector([self](const ads::AdInspectorError* error) {
        if (!self) return;
        if (error) self->PrintStatus("Ad inspector failed to open with error: " + error->ToString());
        else self->PrintStatus("Ad inspector opened successfully.");
    });
}

void AdsController::LoadConsentScene() {
    Engine::current().scenes().load(
        Engine::current().settings().getString(scenes::kConsentSceneKey, scenes::kConsentSceneDefault));
}

// ---- calls from flows that may run without the service ----

void AdsController::ShowInterstitial() {
    if (Instance) Instance->ShowInterstitialAd();
    else logger().info("Ad service is not running; no interstitial.");
}

void AdsController::ShowRewarded(std::function<void()> callback) {
    if (Instance) Instance->ShowRewardedAd(std::move(callback));
    else logger().info("Ad service is not running; no rewarded video.");
}

void AdsController::RequestBanner() {
    if (Instance) Instance->RequestBannerAd();
    else logger().info("Ad service is not running; no banner.");
}

}  // namespace cs
