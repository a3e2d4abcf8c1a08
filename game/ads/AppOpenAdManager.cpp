#include "game/ads/AppOpenAdManager.h"

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdFormat.h"
#include "game/ads/AdsController.h"
#include "sdk/ads/FullScreenAd.h"

namespace cs {

PerEngine<Ref<AppOpenAdManager>> AppOpenAdManager::Instance;

AppOpenAdManager::AppOpenAdManager()
    : AD_UNIT_ID(cs::engine().settings().getString(kUnitKey, kAppOpenPlacementFormat.sampleUnit)),
      appOpenAd(*this, kAppOpenPlacementFormat, [this] { return AD_UNIT_ID; }) {}

void AppOpenAdManager::onEnable() {
    if (!Instance) Instance = this;
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!IsAdAvailable()) {
        say(kAppOpenPlacementFormat.notReady);
        return;
    }
    say(kAppOpenPlacementFormat.showing);
    appOpenAd.ad->show();
}

void AppOpenAdManager::ResumeCheck(bool paused) {
    if (!paused && !AdsController::isPausedDueToAd) ShowAdIfAvailable();
}

}  // namespace cs
