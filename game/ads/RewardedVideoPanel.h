#pragma once
#include "engine/core/Component.h"

namespace cs {

// The panel that offers 200 coins for watching a rewarded video.
class RewardedVideoPanel : public Component {
public:
    static constexpr int kRewardCoins = 200;
    void WatchVideo();
    void CloseBtn();

private:
    void Rewarded();
};

}  // namespace cs
