/*
 * Runs a separate app-open ad on a FullScreenSlot of its own, sharing with the ad service the
 * pause flag that ResumeCheck reads before it shows anything.
 */
#include "game/ads/AppOpenAdManager.h"

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdFormat.h"
#include "game/ads/AdsController.h"
#include "sdk/ads/FullScreenAd.h"

namespace cs {

PerEngine<Ref<AppOpenAdManager>> AppOpenAdManager::Instance;

// AD_UNIT_ID is still empty here; the lambda reads it at each load, so LoadAd must come after
// onCreate.
AppOpenAdManager::AppOpenAdManager() : appOpenAd(*this, kAppOpenPlacementFormat, [this] { return AD_UNIT_ID; }) {}

void AppOpenAdManager::onCreate() {
    AD_UNIT_ID = engine().settings().getString(kUnitKey, kAppOpenPlacementFormat.sampleUnit);
}

void AppOpenAdManager::onEnable() {
    Ref<AppOpenAdManager>& first = Instance.in(engine());
    if (!first) first = this;
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!IsAdAvailable()) {
        say(engine(), kAppOpenPlacementFormat.notReady);
        return;
    }
    say(engine(), kAppOpenPlacementFormat.showing);
    appOpenAd.ad->show();
}

void AppOpenAdManager::ResumeCheck(bool paused) {
    if (!paused && !AdsController::isPausedDueToAd.in(engine())) ShowAdIfAvailable();
}

}  // namespace cs
