/*
 * Links an offer button to its reward. A tap goes through WatchRewardedVideo to
 * requestRewardedVideo, and VideoWatches pays once the reward is earned. An unlock is stored as a
 * flag under the object's name, which onCreate reads the next time, so that name must be final
 * before onCreate runs and must stay the same between sessions.
 */
#include "game/ads/RewardedVideoAdCaller.h"

#include "engine/core/Object.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsController.h"
#include "game/ads/RewardedRequest.h"
#include "game/scenes/PaintScene.h"
#include "game/shell/GameManager.h"
#include "game/shell/UiManager.h"
#include "game/shop/UpgradeShop.h"
#include "sdk/toast/Toast.h"

namespace cs {

PerEngine<Ref<ToastMessage>> ToastMessage::Instance;

void ToastMessage::ShowToastMessage(const std::string& message) {
    toastString = message;
    toast::show(engine(), message);
}

void RewardedVideoAdCaller::onCreate() {
    SettingsStore& s = engine().settings();
    // An offer already unlocked leaves before the parent's button is switched off below, so the
    // covered item stays usable.
    if (s.getFlag(object().name)) {
        destroy(object());
        return;
    }
    if (Button* b = object().get<Button>()) {
        Ref<RewardedVideoAdCaller> self(this);
        b->addListener([self] {
            if (self) self->WatchRewardedVideo();
        });
    }
    if (Object* p = object().parent())
        if (Button* covered = p->get<Button>()) covered->interactable = false;
}

void RewardedVideoAdCaller::WatchRewardedVideo() {
    engine().log().info("OnClick Watch video: ");
    Ref<RewardedVideoAdCaller> self(this);
    requestRewardedVideo(engine(), [self] {
        // The reward arrives after the video, when the offer may be gone; nothing is paid then.
        if (self) self->VideoWatches();
    });
}

void RewardedVideoAdCaller::VideoWatches() {
    if (isUnlock) {
        SettingsStore& s = engine().settings();
        // A second reward for the same offer ends here. isUnlock is tested first, so it wins if
        // isFreeCoins is set too.
        if (s.getFlag(object().name)) return;
        s.setInt(object().name, 1);
        destroy(object());
        if (Object* p = object().parent())
            if (Button* covered = p->get<Button>()) covered->interactable = true;
    } else if (isFreeCoins) {
        // The coins are added before RefreshShop so that the shop is refreshed with the new
        // balance.
        GameManager::Instance(engine()).AddCoins(kFreeCoins);
        if (UiManager* ui = findFirst<UiManager>(engine())) ui->Hide_All_Dialogues();
        if (UpgradeShop* shop = findFirst<UpgradeShop>(engine())) shop->RefreshShop();
    } else if (PaintScene* scene = findFirst<PaintScene>(engine())) {
        // The video just watched is the one the claim asks for: pay the double reward now
        // rather than asking for a second video.
        scene->ClaimDoubleReward();
    }
}

}  // namespace cs
