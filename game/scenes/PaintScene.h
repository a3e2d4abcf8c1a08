#pragma once
#include <string>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphics.h"
#include "game/scenes/CaseSteps.h"
#include "game/tools/PaintTool.h"

namespace cs {

class UiManager;
class LoadingBar;
class SoundManager;

// What every decorating scene shares: the tool checklist, the add-on panel with its grids, the
// marker and the tick button, the progress bar and drag hint, and the end of a decoration with
// its reward dialogue. Each mode derives from it.
class PaintScene : public Component {
public:
    Ref<UiManager> ui_manager;
    std::vector<Ref<Object>> topBarSets;
    std::vector<bool> topBarToolStatus;
    int32_t toolsCounter = 0;
    int32_t selMode = 0;
    int32_t selPhone = 0;
    Ref<Object> allAddOns;
    std::vector<Ref<Object>> addOnButtons;
    std::vector<Ref<Object>> addOnGrids;
    Sprite selBtnSprite, deSelBtnSprite;
    Ref<Object> marker;
    std::vector<Sprite> markerSprites;
    Ref<Object> eraser;  // the eraser of the marker grid, which wipes paint back to the bare case
    Ref<Object> dragIndicator;
    Ref<Object> tickButton;
    Ref<Image> progressBar;
    Ref<Object> completePhone;
    Ref<Object> phonePosInWinDialogue;
    float phoneScaleInWinDialogue = 0.3f;  // the finished case's scale there
    // When the reward is paid, copies of `flyingCoin` fly from `coinsFrom` to `coinsTo`.
    Ref<Object> flyingCoin, coinsFrom, coinsTo;
    Ref<Text> totalCoinsTxt, earnedCoinsTxt, doubleCoinsTxt;
    Ref<Object> starParticles;
    Ref<ParticleSystem> cashCoinPar;
    Ref<Object> thanksNoNeedBtn;
    Ref<::cs::LoadingBar> LoadingBar;  // the scene's loading overlay
    Ref<SoundSource> SoundManager::*backgroundMusic = nullptr;  // the mode's music
    int32_t sceneMode = -1;  // the mode this scene plays (the builder's row); -1: whichever is chosen

    void onStart() override;
    virtual void ToolCheckMarkOnTopUI();
    // The step the player is at (a name of steps::): what the prompt line asks and the hint
    // hand shows. It changes the moment the step does.
    const std::string& step() const { return step_; }
    void enterStep(const char* name) { step_ = name; }
    // The mode's own tools are done: the add-on panel opens and the stickers step begins.
    void OpenAddOns();
    void StartMusic();  // the mode's background music, before the base start hook
    void SelectAddOn(int n);
    void ClickOnTickButton();
    void OpenWinDialogue();
    // Starts the win routine; it runs once per case, later calls do nothing.
    void StartWinRoutine();
    void OnClickClaimDoubleButton();
    void OnClickNoNeedDoubleButton();
    // Pays twice the case's reward after a watched video (once per case) and goes back to the
    // shop.
    void ClaimDoubleReward() { pay(2 * _earnedCoins, true); }
    void SelectMarker(int n);
    void SelectEraser();
    // A step begins: its bar empties (and its frame is up) until the player's work fills it.
    void ResetProgress();
    static constexpr float kProgressDrainSeconds = 0.12f;  // after as long a moment full

    // Marks the chosen button of a grid of choices (colours, patterns): its "Chosen" child
    // pops in, every other button's goes.
    static void markChoice(Object& grid, const Object* chosen);

    int32_t earnedCoins() const { return _earnedCoins; }
    static int starsFor(int reward) { return reward >= 80 ? 3 : reward >= 50 ? 2 : 1; }
    // A reward from 25 to 99 coins, each as likely.
    static int32_t DrawReward(Engine& engine);

protected:
    // From now until the scene goes, each finished painting tool is told to ToolCompleted.
    void listenForFinishedTools();
    virtual void ToolCompleted(PaintTool::toolType) {}

private:
    Routine WinRoutine();
    void putAwayHandTools();
    void fixDecorations();
    void pay(int32_t coins, bool doubled);
    void backToShop();
    Routine CountUpThenGoHome(int32_t from);
    Routine FlyCoins();
    void payReward(int32_t coins);
    int32_t icount = 0;
    int32_t _earnedCoins = 0;
    float unlockBarAfterReward = -1;  // stored with the coins; < 0: nothing to store
    bool winStarted_ = false;
    std::string step_;
    bool paid_ = false;
};

}  // namespace cs
