// The load entry points of the full-screen formats: each asks the network for its kind.
#include "engine/runtime/Engine.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AppOpenAd.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/ads/RewardedInterstitialAd.h"

namespace cs::ads {

namespace {
// Adapts a callback that takes the Reward by value to the const-reference signature that
// showWithReward is given; the copy is made when fn is called.
std::function<void(const Reward&)> byValue(std::function<void(Reward)> fn) {
    // An empty function must stay empty. Wrapped, it would look set and throw
    // std::bad_function_call when the reward came.
    if (!fn) return nullptr;
    return [fn](const Reward& r) { fn(r); };
}
}  // namespace

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    load<InterstitialAd>(AdKind::Interstitial, adUnitId, std::move(callback));
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    load<RewardedAd>(AdKind::Rewarded, adUnitId, std::move(callback));
}

void RewardedAd::Show(std::function<void(Reward)> onReward) { showWithReward(byValue(std::move(onReward))); }

void RewardedInterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    load<RewardedInterstitialAd>(AdKind::RewardedInterstitial, adUnitId, std::move(callback));
}

void RewardedInterstitialAd::Show(std::function<void(Reward)> onReward) {
    showWithReward(byValue(std::move(onReward)));
}

void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest&,
                     LoadCallback callback) {
    // Checked before the ad unit id is used, so a landscape request with a malformed id still
    // fails for its orientation.
    if (orientation != ScreenOrientation::Portrait) {
        AdNetwork& network = AdNetwork::current();
        network.engine().log().error("Ads: app open ads are portrait only; refused a landscape request");
        LoadAdError error(AdError::InvalidRequest, "No app open ads for the landscape orientation.", ResponseInfo{});
        // The lambda holds its own copies of callback and error, so it does not depend on this
        // call's locals. The error pointer is good only during the callback, as it points into the
        // lambda.
        network.deliver([callback, error] {
            if (callback) callback(nullptr, &error);
        });
        return;
    }
    load<AppOpenAd>(AdKind::AppOpen, adUnitId, std::move(callback));
}

}  // namespace cs::ads
