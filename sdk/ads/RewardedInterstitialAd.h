#pragma once
#include "sdk/ads/FullScreenAd.h"

namespace cs::ads {

// A rewarded video shown at a natural break, without the player asking for it.
class RewardedInterstitialAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd>, const LoadAdError*)>;
    using FullScreenAd::FullScreenAd;

    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void Show(std::function<void(Reward)> onReward);
};

}  // namespace cs::ads
