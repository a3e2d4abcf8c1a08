/*
 * Shows one dialogue at a time on a shared layer and plays the pops that open and close it.
 * Opening hides the listed dialogues first and records the target in activeDialogue, which closing
 * and the back key then work on. onStart builds that list, so it has to run before a dialogue is
 * opened. The button handlers play a click and then pass on to the scene loader, the settings or
 * the platform.
 */
#include "game/shell/UiManager.h"

#include <cstdint>

#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/Links.h"
#include "game/shell/SceneNames.h"

namespace cs {

namespace {

constexpr const char* kUnlockBarKey = "unlockBar";
constexpr float kUnlockStep = 0.25f;
// Reading at most 0.75 means that one more step fills the bar to exactly 1 and never beyond.
float unlockBar(Engine& engine) { return engine.settings().getFloatWithin(kUnlockBarKey, 0, 0, 1 - kUnlockStep); }

void click(Engine& engine) { SoundManager::call(engine, &SoundManager::PlayClickSound); }
}  // namespace

void UiManager::onStart() {
    allDialogues = {watchVideoDialogue, rate_us_dialogue, winDialogue, exit_dialogue};
    allDialogues.push_back(leave_case_dialogue);
    allDialogues.insert(allDialogues.end(), moreDialogues.begin(), moreDialogues.end());
    if (NextUnlockBar) tween::fillAmount(*NextUnlockBar, unlockBar(engine()), 1);
    if (engine().scenes().activeName() == scenes::kMainMenu) OpenRateUsPopUp();
}

void UiManager::OpenRateUsPopUp() {
    // The count starts at 1 and grows with each call, so the dialogue opens on calls 3, 6, 9 and
    // so on; at INT32_MAX it stays put instead of overflowing.
    int n = engine().settings().getIntWithin("RateCount", 1, 1, INT32_MAX);
    if (n % 3 == 0) OpenDialogue(rate_us_dialogue.get());
    if (n < INT32_MAX) engine().settings().setInt("RateCount", n + 1);
}

void UiManager::OpenDialogue(Object* targetDialogue) {
    // Cleared here so that the back key can close this dialogue even if it closed the one before.
    closingByBackKey_ = false;
    for (auto& d : allDialogues)
        if (d) d->setVisible(false);
    activeDialogue = targetDialogue;
    dialogues->setVisible(true);
    if (Image* backdrop = dialogues->get<Image>()) backdrop->fillAmount = 0.5f;
    if (!targetDialogue) return;
    targetDialogue->setVisible(true);
    tween::sequence(engine())
        .then(tween::scale(*targetDialogue, {1.2f, 1.2f, 1}, 0.5f))
        .then(tween::scale(*targetDialogue, {1, 1, 1}, 0.5f));
}

void UiManager::Hide_All_Dialogues() {
    if (!activeDialogue) return;
    Object& d = *activeDialogue;
    // The two pops take a second in all, and the manager may be gone by then, so the callback
    // holds a Ref and tests it before use.
    Ref<UiManager> self(this);
    tween::sequence(engine())
        .then(tween::scale(d, {1.2f, 1.2f, 1}, 0.5f))
        .then(tween::scale(d, {0.3f, 0.3f, 1}, 0.5f))
        .call([self] {
            if (self) self->closeDialogues();
        });
}

void UiManager::closeDialogues() {
    if (activeDialogue) activeDialogue->setVisible(false);
    for (auto& x : allDialogues)
        if (x) x->setVisible(false);
    dialogues->setVisible(false);
    if (Image* backdrop = dialogues->get<Image>()) tween::fillAmount(*backdrop, 0, 0.3f);
}

void UiManager::UpdateUnlockBar() { storeUnlockBar(engine(), showUnlockBarStep()); }

float UiManager::showUnlockBarStep() {
    float v = unlockBar(engine()) + kUnlockStep;
    if (NextUnlockBar) tween::fillAmount(*NextUnlockBar, v, 1).delay(0.5f);
    // From 0.5 the bar fills to 0.75 and 0.75 is returned. From 0.75 it fills to 1 but 0 is
    // returned, so the player sees a full bar now and an empty one after the value is stored and
    // read again.
    return v < 1 ? v : 0;
}

void UiManager::storeUnlockBar(Engine& engine, float value) { engine.settings().setFloat(kUnlockBarKey, value); }

void UiManager::Click_Home_Btn() {
    click(engine());
    engine().scenes().load(scenes::kMainMenuHome);
}

void UiManager::Click_Back_Btn() {
    click(engine());
    engine().scenes().load(scenes::kMainMenuHome);
}

void UiManager::ClickPrivacyPolicy() {
    click(engine());
    links::open(engine(), links::address(engine(), links::kDialogPrivacyKey, links::kDialogPrivacyDefault));
}

void UiManager::ClickMoreGames() {
    click(engine());
    links::open(engine(), links::address(engine(), links::kPublisherKey, links::kPublisherDefault));
}

void UiManager::RateGame() {
    click(engine());
    engine().settings().setInt("has_rated", 1);
    click(engine());
    links::open(engine(), links::address(engine(), links::kStorePrefixKey, links::kStorePrefixDefault) +
                engine().platform().appIdentifier());
}

void UiManager::ExitGame() {
    click(engine());
    engine().platform().quit();
}

void UiManager::AskLeaveCase() {
    click(engine());
    OpenDialogue(leave_case_dialogue.get());
}

void UiManager::LeaveCase() { Click_Home_Btn(); }

bool UiManager::OnBackKey() {
    // True means the key press is used up, even when nothing closes; false leaves it to the
    // caller.
    if (!dialogues || !dialogues->visibleInTree()) return false;
    if (winDialogue && winDialogue->visibleSelf()) return true;
    // A second press while the dialogue pops out has nothing left to close.
    if (closingByBackKey_ || !activeDialogue || !activeDialogue->visibleSelf()) return true;
    closingByBackKey_ = true;
    click(engine());
    Hide_All_Dialogues();
    return true;
}

}  // namespace cs
