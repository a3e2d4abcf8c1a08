#include "game/scenes/PaintScene.h"

#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsController.h"
#include "game/ads/RewardedRequest.h"
#include "game/analytics/GameEvents.h"
#include "game/gallery/CaseGallery.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/SceneNames.h"
#include "game/shell/UiManager.h"
#include "game/tools/FinishedToolListener.h"
#include "game/tools/HandTextureController.h"
#include "game/tools/Marker.h"
#include "sdk/stars/StarRating.h"

namespace cs {

void PaintScene::onStart() {
    selMode = GameManager::Instance(engine()).selectedMode;
    // A scene started on its own (not from the mode selection) still plays its own mode: its
    // checklist ticks and ends.
    if (sceneMode >= 0 && selMode != sceneMode) {
        engine().log().info("The scene plays mode " + std::to_string(sceneMode) + ", not the chosen " + std::to_string(selMode));
        selMode = sceneMode;
        GameManager::Instance(engine()).selectedMode = sceneMode;
    }
    selPhone = GameManager::Instance(engine()).selectedPhone;
    if (selMode >= 0 && selMode < static_cast<int>(topBarSets.size()) && topBarSets[static_cast<size_t>(selMode)])
        topBarToolStatus.assign(static_cast<size_t>(topBarSets[static_cast<size_t>(selMode)]->childCount()), false);
    events::caseStarted(engine(), selMode);
    engine().log().info("Show Interstitial Ads");
    AdsController::ShowInterstitial(engine());
}

void PaintScene::listenForFinishedTools() {
    Ref<PaintScene> self(this);
    object().add<FinishedToolListener>([self](PaintTool::toolType t) {
        if (self) self->ToolCompleted(t);
    });
}

void PaintScene::StartMusic() {
    if (backgroundMusic) SoundManager::play(engine(), backgroundMusic);
}

void PaintScene::ToolCheckMarkOnTopUI() {
    // Every finished step ticks the next box; a tick past the last box is ignored.
    if (toolsCounter >= static_cast<int>(topBarToolStatus.size())) return;
    SoundManager::play(engine(), &SoundManager::taskCompleteSound);
    SoundManager::call(engine(), &SoundManager::PlayConfetti_Par);
    Object& set = *topBarSets[static_cast<size_t>(selMode)];
    Object& box = set.child(toolsCounter);
    if (box.childCount() > 0) box.child(0).setVisible(true);
    topBarToolStatus[static_cast<size_t>(toolsCounter)] = true;
    ++toolsCounter;
    if (toolsCounter >= static_cast<int>(topBarToolStatus.size())) {
        engine().log().info("All Tools Done");
        AdsController::ShowInterstitial(engine());
    }
}

void PaintScene::SelectAddOn(int n) {
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    for (size_t i = 0; i < addOnButtons.size(); ++i) {
        if (Image* img = addOnButtons[i]->get<Image>()) img->sprite = deSelBtnSprite;
        if (i < addOnGrids.size()) addOnGrids[i]->setVisible(false);
    }
    if (n < 0 || n >= static_cast<int>(addOnButtons.size())) {
        engine().log().error("Add-on " + std::to_string(n) + " does not exist");
        return;
    }
    if (Image* img = addOnButtons[static_cast<size_t>(n)]->get<Image>()) img->sprite = selBtnSprite;
    if (n < static_cast<int>(addOnGrids.size())) addOnGrids[static_cast<size_t>(n)]->setVisible(true);
    putAwayHandTools();
}

// Hidden, the marker and the eraser let go and stop painting (their components disarm when
// their objects are hidden).
void PaintScene::putAwayHandTools() {
    if (marker) marker->setVisible(false);
    if (eraser) eraser->setVisible(false);
}

void PaintScene::OpenAddOns() {
    if (allAddOns) allAddOns->setVisible(true);
    enterStep(steps::kStickers);
}

void PaintScene::ClickOnTickButton() {
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    for (size_t i = 0; i < addOnButtons.size(); ++i) {
        addOnButtons[i]->setVisible(false);
        if (i < addOnGrids.size()) addOnGrids[i]->setVisible(false);
    }
    if (addOnGrids.size() > 3) addOnGrids[3]->setVisible(true);
    putAwayHandTools();
    // The stickers are done: the one being edited is put down.
    if (HandTextureController* editing = HandTextureController::currentDeco.in(engine()).get()) editing->putDown();
    if (tickButton) tickButton->setVisible(false);
    ToolCheckMarkOnTopUI();
    enterStep(steps::kKeyChain);
    ++icount;
    if (icount % 2 == 0) AdsController::ShowInterstitial(engine());
}

void PaintScene::SelectMarker(int n) {
    if (eraser) eraser->setVisible(false);
    marker->setVisible(true);
    if (n >= 0 && n < static_cast<int>(markerSprites.size()))
        if (Image* img = marker->get<Image>()) img->sprite = markerSprites[static_cast<size_t>(n)];
    if (marker->childCount() > 0)
        if (Marker* m = marker->child(0).get<Marker>()) m->colorNumber = n;
    if (addOnGrids.size() > 2) markChoice(*addOnGrids[2], addOnGrids[2]->find("MarkerColour" + std::to_string(n)));
}

void PaintScene::SelectEraser() {
    if (marker) marker->setVisible(false);
    if (eraser) eraser->setVisible(true);
    if (addOnGrids.size() > 2) markChoice(*addOnGrids[2], addOnGrids[2]->find("EraserButton"));
}

void PaintScene::markChoice(Object& grid, const Object* chosen) {
    for (int i = 0; i < grid.childCount(); ++i) {
        Object& button = grid.child(i);
        Object* mark = button.find("Chosen");
        if (!mark) continue;
        const bool on = &button == chosen;
        if (on == mark->visibleSelf()) continue;
        mark->setVisible(on);
        if (!on) continue;
        mark->setLocalScale({0.6f, 0.6f, 1});
        tween::scale(*mark, {1, 1, 1}, 0.25f).ease(Ease::OutBack);
    }
}

void PaintScene::ResetProgress() {
    if (!progressBar) return;
    // The last step's full bar is seen full for a moment, then drains while the next tool comes in.
    engine().tweens().kill(progressBar.get());
    tween::fillAmount(*progressBar, 0, kProgressDrainSeconds).delay(kProgressDrainSeconds);
    if (Object* frame = progressBar->object().parent()) frame->setVisible(true);
}

void PaintScene::OpenWinDialogue() { StartWinRoutine(); }

int32_t PaintScene::DrawReward(Engine& engine) { return engine.random().range(25, 100); }

void PaintScene::StartWinRoutine() {
    // One reward per case: a second key-chain let go (or deleted) in the dialogue draws no other.
    if (winStarted_) return;
    winStarted_ = true;
    run(WinRoutine());
}

// The finished case goes into the dialogue as it is: nothing on it can be edited any more.
void PaintScene::fixDecorations() {
    std::vector<HandTextureController*> decorations;
    std::vector<Object*> open{completePhone.get()};
    while (!open.empty()) {
        Object* o = open.back();
        open.pop_back();
        if (!o) continue;
        if (HandTextureController* d = o->get<HandTextureController>()) decorations.push_back(d);
        for (int i = 0; i < o->childCount(); ++i) open.push_back(&o->child(i));
    }
    for (HandTextureController* d : decorations) d->Fix();
}

Routine PaintScene::WinRoutine() {
    enterStep(steps::kDone);
    SoundManager::play(engine(), &SoundManager::levelCompleteSound);
    putAwayHandTools();
    fixDecorations();
    if (selMode >= 0 && selMode < static_cast<int>(topBarSets.size())) topBarSets[static_cast<size_t>(selMode)]->setVisible(false);
    allAddOns->setVisible(false);
    totalCoinsTxt->text = std::to_string(GameManager::Instance(engine()).GetCoinsValue());
    int32_t reward = DrawReward(engine());
    earnedCoinsTxt->text = std::to_string(reward);
    doubleCoinsTxt->text = std::to_string(2 * reward);

    completePhone->setParent(ui_manager->winDialogue.get(), true);
    completePhone->setPosition(phonePosInWinDialogue->position());
    completePhone->setLocalScale({phoneScaleInWinDialogue, phoneScaleInWinDialogue, 1});

    ui_manager->dialogues->setVisible(true);
    ui_manager->winDialogue->setVisible(true);
    // It pops in rather than appearing in one frame.
    ui_manager->winDialogue->setLocalScale({0.6f, 0.6f, 1});
    tween::scale(*ui_manager->winDialogue, {1, 1, 1}, 0.35f).ease(Ease::OutBack);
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
    LoadingBar->LoadScene(scenes::kMainMenu);
}

// A case pays once, whichever button (or video) comes first.
void PaintScene::pay(int32_t coins, bool doubled) {
    if (paid_) return;
    paid_ = true;
    int32_t before = GameManager::Instance(engine()).GetCoinsValue();
    payReward(coins);
    events::caseFinished(engine(), selMode, coins, doubled);
    thanksNoNeedBtn->setVisible(false);  // paid: one answer is enough
    run(FlyCoins());
    run(CountUpThenGoHome(before));
}

// The coins go from the reward to the balance, one after another, as the balance counts up;
// each lands with a little bounce of the balance's coin.
Routine PaintScene::FlyCoins() {
    if (!flyingCoin || !coinsFrom || !coinsTo) co_return;
    constexpr int kCoins = 10;
    constexpr float kFlight = 0.55f, kApart = 0.09f;
    Object* layer = flyingCoin->parent();
    for (int i = 0; i < kCoins; ++i) {
        Object& coin = clone(*flyingCoin, coinsFrom->position(), layer);
        coin.setVisible(true);
        coin.setLocalScale({0.6f, 0.6f, 1});
        tween::scale(coin, {1.1f, 1.1f, 1}, kFlight * 0.4f).ease(Ease::OutBack);
        Ref<Object> landing = coinsTo;
        Object* c = &coin;
        tween::move(coin, coinsTo->position(), kFlight).ease(Ease::InQuad).onComplete([c, landing] {
            destroy(*c);
            if (!landing) return;
            landing->setLocalScale({1.25f, 1.25f, 1});
            tween::scale(*landing, {1, 1, 1}, 0.18f);
        });
        co_await waitSeconds(kApart);
    }
}

// The player sees the coins arrive: the balance counts up from what it was to what it is now,
// then the way back to the shop starts. Game time: it waits behind a full-screen ad.
Routine PaintScene::CountUpThenGoHome(int32_t from) {
    co_await waitSeconds(0.3f);
    int32_t to = GameManager::Instance(engine()).GetCoinsValue();
    constexpr float kCountSeconds = 1.2f;
    for (float t = 0; t < kCountSeconds; t += engine().time().delta) {
        float k = t / kCountSeconds;
        totalCoinsTxt->text = std::to_string(from + static_cast<int32_t>(static_cast<float>(to - from) * k));
        co_await nextFrame();
    }
    totalCoinsTxt->text = std::to_string(to);
    co_await waitSeconds(0.5f);
    backToShop();
}

void PaintScene::OnClickClaimDoubleButton() {
    if (paid_) return;
    Ref<PaintScene> self(this);
    // Without a video the dialogue stays open and the player is told: a second try or the
    // single reward remain.
    requestRewardedVideo(engine(), [self] {
        if (self) self->ClaimDoubleReward();
    });
}

// The coins, the unlock bar's step and the case's place in the gallery are stored together,
// or none of them is.
void PaintScene::payReward(int32_t coins) {
    const float bar = unlockBarAfterReward;
    CaseGallery::of(engine()).keepPaidCase(*completePhone, selMode, coins, starsFor(_earnedCoins), [&engine = engine(), coins, bar] {
        GameManager::Instance(engine).AddCoins(coins);
        if (bar >= 0) UiManager::storeUnlockBar(engine, bar);
    });
}

void PaintScene::OnClickNoNeedDoubleButton() {
    if (paid_) return;
    pay(_earnedCoins, false);
    AdsController::ShowInterstitial(engine());
}

}  // namespace cs
