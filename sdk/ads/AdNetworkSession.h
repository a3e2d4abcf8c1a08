#pragma once
#include <functional>
#include <memory>

#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/FullScreenAd.h"

namespace cs::ads {

// The full-screen ad on screen and how far the player is through it.
struct AdNetwork::Session {
    std::shared_ptr<FullScreenAd> ad;  // kept alive while on screen, as a real network does
    std::function<void(const EarnedReward&)> onReward;
    double startedAt = 0;
    double length = 0;
    bool finished = false;
    bool rewardEarned = false;
};

}  // namespace cs::ads
