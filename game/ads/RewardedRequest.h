#pragma once
#include <functional>

#include "game/ads/AdsController.h"

namespace cs {

// Asks the ad service for a rewarded video on the player's tap of an offer, and answers in the
// same frame when none can come: the no-network toast when the device is offline (no ad is
// asked for then), the no-video toast when none is ready. `reward` runs only when the player
// has earned the reward.
AdsController::RewardedShow requestRewardedVideo(Engine& engine, std::function<void()> reward);

}  // namespace cs
