#include "game/scenes/Marble.h"

#include <string>

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphics.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/PhoneCase.h"

namespace cs {

void Marble::onStart() {
    StartMusic();
    PaintScene::onStart();
    InitializeItems();
    enterStep(steps::kPattern);
    // A pattern is laid at once: no step here fills a bar, so none is shown.
    if (progressBar && progressBar->object().parent()) progressBar->object().parent()->setVisible(false);
}

void Marble::InitializeItems() {
    // Phone numbers outside the ten phones take the first phone's case.
    const size_t p = selPhone >= 0 && selPhone < kPhones ? static_cast<size_t>(selPhone) : 0;
    completePhone = phoneCases[p].get();
    if (!completePhone) {
        engine().log().error("Marble: no case for phone " + std::to_string(selPhone));
        return;
    }
    if (PhoneCase* holder = completePhone->get<PhoneCase>()) stickersLayer = holder->stickerLayer;
    completePhone->setVisible(true);
}

void Marble::SelectMarbleColor(int n) {
    if (n < 0 || n >= kPatterns || !marbleSprites[static_cast<size_t>(n)]) {
        engine().log().error("Marble pattern " + std::to_string(n) + " does not exist");
        return;
    }
    PhoneCase* holder = completePhone ? completePhone->get<PhoneCase>() : nullptr;
    if (!holder || !holder->marbleLayer) {
        engine().log().error("Marble: the case has no marble layer");
        return;
    }
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    if (skipMarbleBtn && !skipMarbleBtn->visibleSelf()) {
        // The way on pops in beside the case after the first pick.
        skipMarbleBtn->setLocalScale({0.4f, 0.4f, 1});
        skipMarbleBtn->setVisible(true);
        tween::scale(*skipMarbleBtn, {1, 1, 1}, 0.3f).ease(Ease::OutBack);
    }
    if (marbleGrid) markChoice(*marbleGrid, marbleGrid->find("Marble" + std::to_string(n)));
    holder->marbleLayer->sprite = marbleSprites[static_cast<size_t>(n)];
    holder->marbleLayer->setEnabled(true);
    chosen_ = n;
    if (step() == steps::kPattern) enterStep(steps::kPatternNext);
}

void Marble::OnClickSkipMarbleButton() {
    // The skip closes the pattern step, so it ticks its box; one press only, as the button hides.
    if (skipped_ || chosen_ < 0) return;
    skipped_ = true;
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    if (skipMarbleBtn) skipMarbleBtn->setVisible(false);
    if (marbleGrid) marbleGrid->setVisible(false);
    ToolCheckMarkOnTopUI();
    OpenAddOns();
}

}  // namespace cs
