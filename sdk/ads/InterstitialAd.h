#pragma once
#include "sdk/ads/FullScreenAd.h"

namespace cs::ads {

// A full-screen ad between two moments of play; the player closes it after a short countdown.
class InterstitialAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, const LoadAdError*)>;
    using FullScreenAd::FullScreenAd;

    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void Show() { showWithReward(nullptr); }
};

}  // namespace cs::ads
