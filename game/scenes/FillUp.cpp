/*
 * Runs the fill-up case from the colour pick to the add-on panel. A colour press loads the syringe
 * and, the first time, brings it in; onUpdate then copies the average fill of the cells to the
 * progress bar. FillCall counts full cells, and the last one ends the step through the same
 * function as the skip button. fillStepOver_ makes that ending happen once and stops the bar
 * updates.
 */
#include "game/scenes/FillUp.h"

#include <string>

#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/PhoneCase.h"
#include "game/tools/Injection.h"

namespace cs {

namespace {

// The small scale is set before the object is shown, so it doesn't appear at its old size before
// growing.
void popIn(Object& o) {
    o.setLocalScale({0.4f, 0.4f, 1});
    o.setVisible(true);
    tween::scale(o, {1, 1, 1}, 0.3f).ease(Ease::OutBack);
}

}  // namespace

void FillUp::onStart() {
    StartMusic();
    PaintScene::onStart();
    InitializeItems();
    enterStep(steps::kFillPick);
}

void FillUp::InitializeItems() {
    // Phone numbers outside the ten phones take the first phone's case.
    const size_t p = selPhone >= 0 && selPhone < kPhones ? static_cast<size_t>(selPhone) : 0;
    completePhone = phoneCases[p].get();
    if (!completePhone) {
        engine().log().error("FillUp: no case for phone " + std::to_string(selPhone));
        return;
    }
    if (PhoneCase* holder = completePhone->get<PhoneCase>()) stickersLayer = holder->stickerLayer;
    completePhone->setVisible(true);
}

// Gives nullptr when there is no case, no PhoneCase on it or no fill-up parent; the callers treat
// each of these as having no cells.
Object* FillUp::cells() const {
    PhoneCase* holder = completePhone ? completePhone->get<PhoneCase>() : nullptr;
    return holder ? holder->fillUpParent.get() : nullptr;
}

// Averages the fill images on the first child of each cell. With 8 cells, two full and one half
// full, the result is 2.5 / 8 = 0.3125. A cell without such an image adds nothing but still counts
// in the divisor.
float FillUp::filledShare() const {
    Object* all = cells();
    if (!all || all->childCount() == 0) return 0;
    float sum = 0;
    for (int i = 0; i < all->childCount(); ++i)
        if (all->child(i).childCount() > 0)
            if (Image* fill = all->child(i).child(0).get<Image>()) sum += fill->fillAmount;
    return sum / static_cast<float>(all->childCount());
}

void FillUp::onUpdate() {
    if (fillStepOver_) return;
    const float share = filledShare();
    if (progressBar) progressBar->fillAmount = share;
}

void FillUp::SelectInjectionColor(int n) {
    if (n < 0 || n >= kColors) {
        engine().log().error("Fill colour " + std::to_string(n) + " does not exist");
        return;
    }
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    selColor = n;
    const Color c = colors[static_cast<size_t>(n)];
    if (injInnerFill) injInnerFill->color = c;
    if (injectionPar) {
        injectionPar->particleColor = c;
        // Particle systems on the direct children are coloured too, so the whole effect matches
        // the liquid.
        for (int i = 0; i < injectionPar->object().childCount(); ++i)
            if (ParticleSystem* more = injectionPar->object().child(i).get<ParticleSystem>()) more->particleColor = c;
    }
    // The chosen colour stands out in the grid.
    if (colorGrid) {
        for (int i = 0; i < colorGrid->childCount(); ++i) {
            const float s = i == n ? 1.08f : 1.f;  // its ring stays clear of the neighbours
            tween::scale(colorGrid->child(i), {s, s, 1}, 0.2f).ease(Ease::OutBack);
        }
        markChoice(*colorGrid, n < colorGrid->childCount() ? &colorGrid->child(n) : nullptr);
    }
    // Once the step is over a press may still recolour things, but it must not bring the syringe
    // back or re-enter the fill step.
    if (!injection || fillStepOver_) return;
    if (!injection->visibleSelf()) {
        popIn(*injection);
        enterStep(steps::kFill);
    } else {
        // A fresh load: the syringe gives a little wiggle.
        tween::shakeRotation(*injection, 0.3f, 8, 8);
    }
}

// Expects one call per full cell, since it compares a plain count with the number of cells. With
// 12 cells the first call shows the skip button and the twelfth ends the step.
void FillUp::FillCall() {
    ++fillCounter;
    if (fillCounter == 1 && skipButton && !fillStepOver_) popIn(*skipButton);
    Object* all = cells();
    if (!all || fillCounter != all->childCount()) return;  // the last cell, once
    OnClickSkipPopButton();
}

void FillUp::sendSyringeAway() {
    if (!injection) return;
    if (Injection* syringe = injection->get<Injection>()) syringe->is_draggable = false;
    if (Image* look = injection->get<Image>()) look->takesPointer = false;
    // It fills nothing on its way out.
    if (FlatBox* tip = injection->get<FlatBox>()) tip->setEnabled(false);
    // A syringe that was never brought in has nothing to animate; it is already disabled by the
    // lines above.
    if (!injection->visibleSelf()) return;
    Object* syringe = injection.get();
    tween::moveX(*syringe, 15, 1).onComplete([syringe] { syringe->setVisible(false); });
}

void FillUp::OnClickSkipPopButton() {
    if (fillStepOver_) return;
    // Set before anything else, so a later skip press or cell count returns at the check above and
    // can't tick a second box or open the add-ons again.
    fillStepOver_ = true;
    // The cells stop taking the pointer, so they no longer catch presses meant for the decorating
    // that follows.
    if (Object* all = cells())
        for (int i = 0; i < all->childCount(); ++i)
            if (Image* img = all->child(i).get<Image>()) img->takesPointer = false;
    if (colorGrid) colorGrid->setVisible(false);
    if (skipButton) skipButton->setVisible(false);
    if (progressBar && progressBar->object().parent()) progressBar->object().parent()->setVisible(false);
    sendSyringeAway();
    // The step is over whether the last cell or the skip ended it: its box is ticked, so the
    // checklist still ends on the tick button's box.
    ToolCheckMarkOnTopUI();
    OpenAddOns();
}

}  // namespace cs
