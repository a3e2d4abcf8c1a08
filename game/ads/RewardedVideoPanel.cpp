/*
 * Asks for a rewarded video and, once its callback runs, adds the coins, refreshes the shop if one
 * is found and hides the panel.
 */
#include "game/ads/RewardedVideoPanel.h"

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "game/ads/RewardedRequest.h"
#include "game/shell/GameManager.h"
#include "game/shop/UpgradeShop.h"

namespace cs {

void RewardedVideoPanel::WatchVideo() {
    // The callback may outlive the panel, so it tests this Ref first; an empty one pays nothing.
    Ref<RewardedVideoPanel> self(this);
    requestRewardedVideo(engine(), [self] {
        if (self) self->Rewarded();
    });
}

void RewardedVideoPanel::Rewarded() {
    GameManager::Instance(engine()).AddCoins(kRewardCoins);
    if (UpgradeShop* shop = findFirst<UpgradeShop>(engine())) shop->RefreshShop();
    CloseBtn();
}

void RewardedVideoPanel::CloseBtn() { object().setVisible(false); }

}  // namespace cs
