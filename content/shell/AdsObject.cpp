#include "content/shell/AdsObject.h"

#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdsController.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/analytics/Initialize_Analytics.h"
#include "sdk/ads/SampleUnits.h"

namespace cs::content {

Object& addAdsObject(Scene& scene) {
    Object& o = scene.create("AdsObject");
    o.setVisible(false);
    AdsController& ads = o.add<AdsController>();
    SettingsStore& s = scene.engine().settings();
    ads.isTestAds = s.getFlag("ads.useSampleUnits");
    ads.BannerID = s.getString("ads.bannerId", ads::SampleUnits::kBanner);
    ads.InterstitialID = s.getString("ads.interstitialId", ads::SampleUnits::kInterstitial);
    ads.RewardedID = s.getString("ads.rewardedId", ads::SampleUnits::kRewardedVideo);
    ads.AppOpenID = s.getString("ads.appOpenId", ads::SampleUnits::kWelcomeBack);
    // A second app-open placement for developer tools; nothing in the game calls it.
    o.add<AppOpenAdManager>();
    // The usage recorder wakes with the ad service, on the privacy acceptance.
    o.addChild("Analytics").add<Initialize_Analytics>();
    return o;
}

}  // namespace cs::content
