#include "game/scenes/PaintScene.h"

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdsController.h"
#include "game/ads/RewardedVideoAdCaller.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/SceneNames.h"
#include "game/shell/UiManager.h"
#include "game/tools/Marker.h"
#include "sdk/stars/StarRating.h"

namespace cs {

void PaintScene::onStart() {
    selMode = GameManager::Instance().selectedMode;
    selPhone = GameManager::Instance().selectedPhone;
    if (selMode >= 0 && selMode < static_cast<int>(topBarSets.size()) && topBarSets[static_cast<size_t>(selMode)])
        topBarToolStatus.assign(static_cast<size_t>(topBarSets[static_cast<size_t>(selMode)]->childCount()), false);
    logger().info("Show Interstitial Ads");
    AdsController::ShowInterstitial();
}

void PaintScene::StartMusic() {
    if (backgroundMusic) SoundManager::play(backgroundMusic);
}

void PaintScene::ToolCheckMarkOnTopUI() {
    // Every finished step ticks the next box; a tick past the last box is ignored.
    if (toolsCounter >= static_cast<int>(topBarToolStatus.size())) return;
    SoundManager::play(&SoundManager::taskCompleteSound);
    SoundManager::call(&SoundManager::PlayConfetti_Par);
    Object& set = *topBarSets[static_cast<size_t>(selMode)];
    Object& box = set.child(toolsCounter);
    if (box.childCount() > 0) box.child(0).setVisible(true);
    topBarToolStatus[static_cast<size_t>(toolsCounter)] = true;
    ++toolsCounter;
    if (toolsCounter >= static_cast<int>(topBarToolStatus.size())) {
        logger().info("All Tools Done");
        AdsController::ShowInterstitial();
    }
}

void PaintScene::SelectAddOn(int n) {
    SoundManager::call(&SoundManager::PlayClickSound);
    for (size_t i = 0; i < addOnButtons.size(); ++i) {
        if (Image* img = addOnButtons[i]->get<Image>()) img->sprite = deSelBtnSprite;
        if (i < addOnGrids.size()) addOnGrids[i]->setVisible(false);
    }
    if (n < 0 || n >= static_cast<int>(addOnButtons.size())) {
        logger().error("Add-on " + std::to_string(n) + " does not exist");
        return;
    }
    if (Image* img = addOnButtons[static_cast<size_t>(n)]->get<Image>()) img->sprite = selBtnSprite;
    if (n < static_cast<int>(addOnGrids.size())) addOnGrids[static_cast<size_t>(n)]->setVisible(true);
    if (marker) marker->setVisible(false);
}

void PaintScene::ClickOnTickButton() {
    SoundManager::call(&SoundManager::PlayClickSound);
    for (size_t i = 0; i < addOnButtons.size(); ++i) {
        addOnButtons[i]->setVisible(false);
        if (i < addOnGrids.size()) addOnGrids[i]->setVisible(false);
    }
    if (addOnGrids.size() > 3) addOnGrids[3]->setVisible(true);
    if (marker) marker->setVisible(false);
    if (tickButton) tickButton->setVisible(false);
    ToolCheckMarkOnTopUI();
    ++icount;
    if (icount % 2 == 0) AdsController::ShowInterstitial();
}

void PaintScene::SelectMarker(int n) {
    marker->setVisible(true);
    if (n >= 0 && n < static_cast<int>(markerSprites.size()))
        if (Image* img = marker->get<Image>()) img->sprite = markerSprites[static_cast<size_t>(n)];
    if (marker->childCount() > 0)
        if (Marker* m = marker->child(0).get<Marker>()) m->colorNumber = n;
}

void PaintScene::OpenWinDialogue() { StartWinRoutine(); }

Routine PaintScene::WinRoutine() {
    SoundManager::play(&SoundManager::levelCompleteSound);
    if (selMode >= 0 && selMode < static_cast<int>(topBarSets.size())) topBarSets[static_cast<size_t>(selMode)]->setVisible(false);
    allAddOns->setVisible(false);
    totalCoinsTxt->text = std::to_string(GameManager::Instance().GetCoinsValue());
    int32_t reward = Engine::current().random().range(25, 100);
    earnedCoinsTxt->text = std::to_string(reward);
    doubleCoinsTxt->text = std::to_string(2 * reward);

    completePhone->setParent(ui_manager->winDialogue.get(), true);
    completePhone->setPosition(phonePosInWinDialogue->position());
    completePhone->setLocalScale({0.3f, 0.3f, 1});

    ui_manager->dialogues->setVisible(true);
    ui_manager->winDialogue->setVisible(true);
    unlockBarAfterReward = ui_manager->showUnlockBarStep();
    stars::StarRating* stars = starParticles ? starParticles->get<stars::StarRating>() : nullptr;
    if (stars) stars->SetNumberOfStars(starsFor(reward));
    _earnedCoins = reward;
    co_await waitSeconds(0.5);

    if (cashCoinPar) cashCoinPar->play();
    if (stars) stars->Reset();
    co_await waitSeconds(1);

    thanksNoNeedBtn->setVisible(true);
}

void PaintScene::backToShop() {
    LoadingBar->StartLoading([] { Engine::current().scenes().load(scenes::kMainMenu); }, false);
}

void PaintScene::OnClickClaimDoubleButton() {
    Ref<PaintScene> self(this);
    auto shown = AdsController::ShowRewarded([self] {
        if (!self) return;
        self->payReward(2 * self->_earnedCoins);
        self->totalCoinsTxt->text = std::to_string(GameManager::Instance().GetCoinsValue());
        self->backToShop();
    });
    // The dialogue stays open: the player may try again or take the single reward.
    if (shown == AdsController::RewardedShow::NoVideo && ToastMessage::Instance)
        ToastMessage::Instance->ShowToastMessage(ToastMessage::kNoVideo);
}

// The coins and the unlock bar's step are stored together, or neither is.
void PaintScene::payReward(int32_t coins) {
    auto paid = Engine::current().settings().transaction();
    GameManager::Instance().AddCoins(coins);
    if (unlockBarAfterReward >= 0) UiManager::storeUnlockBar(unlockBarAfterReward);
    paid.commit();
}

void PaintScene::OnClickNoNeedDoubleButton() {
    payReward(_earnedCoins);
    totalCoinsTxt->text = std::to_string(GameManager::Instance().GetCoinsValue());
    backToShop();
    AdsController::ShowInterstitial();
}

}  // namespace cs
