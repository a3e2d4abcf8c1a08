#include "game/ads/RewardedVideoAdCaller.h"

#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsController.h"
#include "game/scenes/PaintScene.h"
#include "game/shell/GameManager.h"
#include "game/shell/UiManager.h"
#include "game/shop/UpgradeShop.h"

namespace cs {

Ref<ToastMessage> ToastMessage::Instance;

void ToastMessage::ShowToastMessage(const std::string&) {
    // Only Android has toasts; this build runs on the desktop.
}

void RewardedVideoAdCaller::Awake() {
    SettingsStore& s = Engine::current().settings();
    if (s.GetInt(gameObject().name, 0) == 1) {
        Destroy(gameObject());
        return;
    }
    if (Button* b = gameObject().get<Button>()) {
        Ref<RewardedVideoAdCaller> self(this);
        b->addListener([self] {
            if (self) self->WatchRewardedVideo();
        });
    }
    if (Object* p = gameObject().parent())
        if (Button* covered = p->get<Button>()) covered->interactable = false;
}

void RewardedVideoAdCaller::WatchRewardedVideo() {
    logger().info("OnClick Watch video: ");
    if (!Engine::current().platform().isNetworkReachable()) {
        if (ToastMessage::Instance) ToastMessage::Instance->ShowToastMessage("Sorry, Not Network Connection");
        return;
    }
    Ref<RewardedVideoAdCaller> self(this);
    AdsController::ShowRewarded([self] {
        if (self) self->VideoWatches();
    });
}

void RewardedVideoAdCaller::VideoWatches() {
    if (isUnlock) {
        SettingsStore& s = Engine::current().settings();
        if (s.GetInt(gameObject().name, 0) != 0) return;
        s.SetInt(gameObject().name, 1);
        Destroy(gameObject());
        if (Object* p = gameObject().parent())
            if (Button* covered = p->get<Button>()) covered->interactable = true;
    } else if (isFreeCoins) {
        GameManager::Instance().AddCoins(kFreeCoins);
        if (UiManager* ui = FindObjectOfType<UiManager>()) ui->Hide_All_Dialogues();
        if (UpgradeShop* shop = FindObjectOfType<UpgradeShop>()) shop->RefreshShop();
    } else if (PaintScene* scene = FindObjectOfType<PaintScene>()) {
        scene->OnClickClaimDoubleButton();
    }
}

}  // namespace cs
