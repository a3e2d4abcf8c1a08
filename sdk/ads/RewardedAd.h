#pragma once
#include "sdk/ads/FullScreenAd.h"

namespace cs::ads {

// A video the player chooses to watch; watched to the end it grants a reward.
class RewardedAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, const LoadAdError*)>;
    using FullScreenAd::FullScreenAd;

    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    // onReward runs (at most once) when the player has watched to the end; never when the
    // video is closed early or fails to show.
    void Show(std::function<void(Reward)> onReward);
};

}  // namespace cs::ads
