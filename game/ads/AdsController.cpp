/*
 * Runs the game's ads, from network start-up to the pause flag. onCreate registers the service and
 * keeps it across scenes; onStart then starts the network, whose report leads, on the main thread,
 * to the first interstitial, rewarded and app-open loads. Full-screen requests go to the
 * FullScreenSlot of their format, while the banner strip is managed here. The slots call back into
 * holdPause and releasePauseAfterASecond, which share isPausedDueToAd and pauseHolds_, and onPause
 * reads that flag before it shows an app-open ad.
 */
#include "game/ads/AdsController.h"

#include <cstdio>

#include "engine/core/Object.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdFormat.h"
#include "game/shell/SceneNames.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/BannerStrip.h"
#include "sdk/ads/FullScreenAd.h"

namespace cs {

PerEngine<Ref<AdsController>> AdsController::Instance;
PerEngine<bool> AdsController::isPausedDueToAd;
PerEngine<uint64_t> AdsController::pauseHolds_;

// The unit lambdas run at each load, so a change of isTestAds or of a configured ID takes effect
// with the next request.
AdsController::AdsController()
    : appOpenAd(*this, kAppOpenFormat, [this] { return unitFor(kAppOpenFormat); }),
      interstitialAd(*this, kInterstitialFormat, [this] { return unitFor(kInterstitialFormat); }),
      rewardedAd(*this, kRewardedFormat, [this] { return unitFor(kRewardedFormat); }),
      rewardedInterstitialAd(*this, kRewardedInterstitialFormat, [this] { return unitFor(kRewardedInterstitialFormat); }) {
    // The four hours run from the storing of an ad, not from its request: one stored at 10:00 can
    // be shown until just before 14:00.
    appOpenAd.whenStored = [this] { appOpenExpireTime = engine().clock().now() + APPOPEN_TIMEOUT; };
}

// ---- start-up ----

void AdsController::onCreate() {
    Ref<AdsController>& first = Instance.in(engine());
    if (first) return;  // a later service leaves the first one in place
    first = this;
    keepAcrossScenes(object());
}

void AdsController::onStart() {
    ads::AdNetwork& network = ads::AdNetwork::of(engine());
    network.setPauseBehindAds(true);
    network.setAudience({.children = ads::ChildAudience::NotSaid});
    Ref<AdsController> self(this);
    network.start([self](const ads::StartReport& report) {
        // Arrives on the network's thread: only touch the service through the main thread.
        if (self) self->HandleInitCompleteAction(report);
    });
}

void AdsController::HandleInitCompleteAction(const ads::StartReport&) {
    PrintStatus("Initialization complete.");
    Ref<AdsController> self(this);
    ads::AdNetwork::runOnMainThread(engine(), [self] {
        // Checked again because the service can go away while this call waits for the main thread.
        // The rewarded interstitial is not loaded here and needs its own request.
        if (!self) return;
        self->RequestAndLoadInterstitialAd();
        self->RequestAndLoadRewardedAd();
        self->RequestAndLoadAppOpenAd();
        self->PrintStatus("Initialization complete.");
    });
}

void AdsController::PrintStatus(const std::string& message) { engine().log().info(message); }

std::string AdsController::unitFor(const AdFormat& format) const {
    if (isTestAds || !format.configuredUnit) return format.sampleUnit;
    // The format says which member to read. A configured ID is returned as it stands, even when
    // empty.
    return this->*format.configuredUnit;
}

// ---- banner ----

void AdsController::RequestBannerAd() {
    say(engine(), kBannerFormat.requesting);
    if (bannerView) bannerView->destroy();
    bannerView = std::make_shared<ads::BannerStrip>(engine(), unitFor(kBannerFormat), ads::BannerSize::kStrip,
                                                    ads::BannerPlace::Bottom);
    // Subscribed before the load starts so that no event of it is missed. With no react function
    // the banner's events write their lines but never touch the pause flag or start a reload.
    listen(engine(), *bannerView, kBannerFormat, nullptr);
    bannerView->load(CreateAdRequest());
}

void AdsController::RemoveBanner() {
    if (!bannerView) return;
    bannerView->destroy();
    bannerView.reset();
}

// Unlike RemoveBanner, this keeps bannerView set, so a later request or removal calls destroy on
// the same strip again.
void AdsController::DestroyBannerAd() {
    if (bannerView) bannerView->destroy();
}

// ---- full-screen formats ----

void AdsController::RequestAndLoadInterstitialAd() { interstitialAd.load(); }
void AdsController::RequestAndLoadRewardedAd() { rewardedAd.load(); }
void AdsController::RequestAndLoadAppOpenAd() { appOpenAd.load(); }
void AdsController::RequestAndLoadRewardedInterstitialAd() { rewardedInterstitialAd.load(); }

void AdsController::ShowInterstitialAd() { interstitialAd.showOrLoad(); }

void AdsController::DestroyInterstitialAd() { interstitialAd.destroy(); }

AdsController::RewardedShow AdsController::ShowRewardedAd(std::function<void()> callback) {
    // The handler holds the engine and the callback, not the service, and pays the reward before
    // it writes the line. When no ad is ready, the slot starts a load and the callback is dropped.
    bool showing = rewardedAd.showOrLoad([&engine = engine(), callback](const ads::EarnedReward& reward) {
        if (callback) callback();
        char amount[32];
        // %g leaves out trailing zeros: 10.0 is written as 10 and 0.5 as 0.5.
        std::snprintf(amount, sizeof amount, "%g", reward.amount);
        say(engine, kRewardedFormat.rewarded, {{"type", reward.item}, {"amount", amount}});
    });
    return showing ? RewardedShow::Showing : RewardedShow::NoVideo;
}

bool AdsController::IsAppOpenAdAvailable() const {
    return appOpenAd.ready() && engine().clock().now() < appOpenExpireTime;
}

void AdsController::ShowAppOpenAd() {
    // With no ad, or an expired one, this starts no load and writes no line.
    if (IsAppOpenAdAvailable()) appOpenAd.ad->show();
}

void AdsController::DestroyAppOpenAd() { appOpenAd.forget(); }

void AdsController::onPause(bool paused) {
    // Returning from a full-screen ad can itself count as a resume; the flag, still up for a
    // second after the close, keeps an app-open ad from following it.
    if (paused || isPausedDueToAd.in(engine())) return;
    ShowAppOpenAd();
}

// ---- the pause flag ----

void AdsController::CallDelay() { releasePauseAfterASecond(engine(), *this); }

void AdsController::holdPause(Engine& engine) {
    isPausedDueToAd.in(engine) = true;
    ++pauseHolds_.in(engine);
}

void AdsController::releasePauseAfterASecond(Engine& engine, const Lifetime& owner) {
    // Each release waits its own second. One that an ad opened after (an interstitial right
    // after a rewarded video) leaves the flag to that ad's own release.
    const uint64_t holds = pauseHolds_.in(engine);
    // Example: a rewarded ad opens (count 1) and closes at 0 s, so this call remembers 1. An
    // interstitial opens at 0.5 s (count 2). At 1 s the counts differ and the flag stays up; the
    // interstitial's own release remembers 2 and clears it.
    engine.delayedCall(1.0, false, [&engine, holds] {
        if (pauseHolds_.in(engine) == holds) isPausedDueToAd.in(engine) = false;
    }, owner.token());
}

// Acts like the close of an ad. It takes the current count, so calling it while an ad is still
// open drops the flag a second later.
void AdsController::ReleaseAppOpen() { CallDelay(); }

// ---- tools ----

void AdsController::OpenAdInspector() {
    PrintStatus("Opening Ad inspector.");
    Ref<AdsController> self(this);
    ads::AdNetwork::of(engine()).openDebugPanel([self](const ads::AdFailure* failure) {
        if (!self) return;
        if (failure) self->PrintStatus("Ad inspector failed to open with error: " + failure->text());
        else self->PrintStatus("Ad inspector opened successfully.");
    });
}

void AdsController::LoadConsentScene() {
    engine().scenes().load(scenes::consentScene(engine()));
}

// ---- calls from flows that may run without the service ----

void AdsController::ShowInterstitial(Engine& engine) {
    if (AdsController* service = Instance.in(engine).get()) service->ShowInterstitialAd();
    else engine.log().info("Ad service is not running; no interstitial.");
}

AdsController::RewardedShow AdsController::ShowRewarded(Engine& engine, std::function<void()> callback) {
    if (AdsController* service = Instance.in(engine).get()) return service->ShowRewardedAd(std::move(callback));
    engine.log().info("Ad service is not running; no rewarded video.");
    return RewardedShow::NoVideo;
}

void AdsController::RequestBanner(Engine& engine) {
    if (AdsController* service = Instance.in(engine).get()) service->RequestBannerAd();
    else engine.log().info("Ad service is not running; no banner.");
}

}  // namespace cs
