#include "content/shell/AdsObject.h"

#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdsController.h"
#include "sdk/ads/SampleAdUnits.h"

namespace cs::content {

Object& addAdsObject(Scene& scene) {
    Object& o = scene.create("AdsObject");
    o.setVisible(false);
    AdsController& ads = o.add<AdsController>();
    SettingsStore& s = Engine::current().settings();
    ads.isTestAds = s.getInt("ads.useSampleUnits", 0) == 1;
    ads.BannerID = s.getString("ads.bannerId", ads::SampleAdUnits::kBanner);
    ads.InterstitialID = s.getString("ads.interstitialId", ads::SampleAdUnits::kInterstitial);
    ads.RewardedID = s.getString("ads.rewardedId", ads::SampleAdUnits::kRewarded);
    ads.AppOpenID = s.getString("ads.appOpenId", ads::SampleAdUnits::kAppOpen);
    return o;
}

}  // namespace cs::content
