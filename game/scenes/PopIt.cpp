/*
 * Runs a two-step decoration: a spray tool paints the case, then the player pops its bubbles.
 * onStart lets the base class read the chosen phone, picks that phone's case and hands its paint
 * layer and textures to the tools. The finished-tool listener then drives ToolCompleted, which
 * moves from spraying to popping; PopCall counts the pops and ends in endPopping, which opens the
 * add-ons. Two flags let each of these changes happen once, and the case's size and place are
 * saved between them.
 */
#include "game/scenes/PopIt.h"

#include <string>

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphics.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/PhoneCase.h"
#include "game/tools/Marker.h"
#include "game/tools/ToolController.h"

namespace cs {

namespace {

// Something that comes into view pops in from a smaller size.
void popIn(Object& o, float from, float to, float seconds) {
    // The small scale is set before the object is shown, so it is not seen at full size first.
    // OutBack overshoots `to` slightly and settles on it.
    o.setLocalScale({from, from, 1});
    o.setVisible(true);
    tween::scale(o, {to, to, 1}, seconds).ease(Ease::OutBack);
}

}  // namespace

// The base start has to run before InitializeItems, because it fills in selPhone, which picks the
// case. With no case the method stops here: no listener is added and no step begins. A case
// lacking its PhoneCase holder still goes on, so each use of the holder is checked.
void PopIt::onStart() {
    StartMusic();
    PaintScene::onStart();
    InitializeItems();
    if (!completePhone) return;
    const size_t p = static_cast<size_t>(selPhone >= 0 && selPhone < kPhones ? selPhone : 0);
    PhoneCase* holder = completePhone->get<PhoneCase>();
    if (PaintTool* spray = sprayPaint()) {
        spray->targetDrawTexture = allTextures[p];
        if (holder) spray->targetObject = holder->paintLayer;
    }
    if (SpaSalonController* salon = object().get<SpaSalonController>(); salon && holder) {
        salon->soapTarget = holder->paintLayer;
        salon->SetTexture(allBlackTextures[p]);
    }
    // Finished tools reach ToolCompleted through this listener; without it the scene would stay at
    // the spray step.
    listenForFinishedTools();
    // The can is ready at once; it swells into the hand as the scene shows it.
    ResetProgress();
    if (sprayTool) {
        if (ToolController* tc = sprayTool->get<ToolController>()) tc->isDraggable = true;
        popIn(*sprayTool, 0.7f, 1.2f, 0.35f);
    }
    enterStep(steps::kSpray);
}

void PopIt::InitializeItems() {
    // Phone numbers outside the ten phones take the first phone's case.
    const size_t p = static_cast<size_t>(selPhone >= 0 && selPhone < kPhones ? selPhone : 0);
    completePhone = phoneCases[p].get();
    if (!completePhone || !completePhone->get<PhoneCase>()) {
        engine().log().error("Pop-it: no case for phone " + std::to_string(selPhone));
        return;
    }
    if (!allTextures[p] || !allBlackTextures[p]) engine().log().error("Pop-it: no looks for phone " + std::to_string(selPhone));
    PhoneCase& holder = *completePhone->get<PhoneCase>();
    stickersLayer = holder.stickerLayer;
    if (stickersLayer && holder.popParent)
        if (Image* layer = stickersLayer->get<Image>())
            if (Image* outline = holder.popParent->get<Image>()) layer->sprite = outline->sprite;
    // The chosen case is in this list too, so it is shown only after the loop has hidden them all.
    for (const Ref<Object>& c : phoneCases)
        if (c) c->setVisible(false);
    completePhone->setVisible(true);
}

// The painting part sits on the can's first child, while the ToolController that makes it
// draggable is on the can itself.
PaintTool* PopIt::sprayPaint() const {
    if (!sprayTool || sprayTool->childCount() == 0) return nullptr;
    return sprayTool->child(0).get<PaintTool>();
}

Object* PopIt::bubbles() const {
    PhoneCase* holder = completePhone ? completePhone->get<PhoneCase>() : nullptr;
    return holder ? holder->popParent.get() : nullptr;
}

Object* PopIt::pointer() const {
    PhoneCase* holder = completePhone ? completePhone->get<PhoneCase>() : nullptr;
    return holder ? holder->Pointer.get() : nullptr;
}

// Leaves the spray step for the popping step. A second spray report is dropped, or it would tick
// another box and save the case's size and place again while they are being animated.
void PopIt::ToolCompleted(PaintTool::toolType t) {
    // Only the spray belongs to this mode, and it finishes once.
    if (t != PaintTool::toolType::spray || sprayDone_) return;
    sprayDone_ = true;
    ToolCheckMarkOnTopUI();
    if (Object* b = bubbles()) popIn(*b, 0.92f, 1, 0.35f);
    if (Object* hint = pointer()) hint->setVisible(true);
    if (progressBar && progressBar->object().parent()) progressBar->object().parent()->setVisible(false);
    enterStep(steps::kPop);
    // The bubbles come closer, so that each is big enough for a fingertip.
    if (popCaseScale > 0 && completePhone) {
        // Saved before the tweens start, since endPopping brings the case back to exactly these
        // values.
        caseScale_ = completePhone->localScale();
        casePlace_ = completePhone->localPosition();
        tween::scale(*completePhone, {popCaseScale, popCaseScale, 1}, 0.45f).ease(Ease::InOutSine);
        tween::localMove(*completePhone, casePlace_ - Vec3{0, popCaseLower, 0}, 0.45f).ease(Ease::InOutSine);
    }
}

// With 20 bubbles the 16th call has before = 15, and 15 + 1 + 4 reaches 20, so the skip button
// pops in with four left. With four bubbles or fewer it comes on the first pop. No bubbles at all
// gives a total of 0, and the first call ends the step.
void PopIt::PopCall() {
    Object* b = bubbles();
    const int total = b ? b->childCount() : 0;
    const int before = popCounter++;
    if (before + 1 + kSkipWhenLeft >= total && skipPopButton && !skipPopButton->visibleSelf() && !poppingDone_)
        popIn(*skipPopButton, 0.4f, 1, 0.3f);
    if (Object* hint = pointer()) hint->setVisible(false);
    // Nothing is left to pop: the last bubble ends the step as the skip would.
    if (popCounter >= total) endPopping();
}

void PopIt::OnClickSkipPopButton() {
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    endPopping();
}

// Both the skip button and the last pop arrive here; the flag keeps the box from being ticked
// twice. Bubbles left over stop taking the pointer, so they can't be popped under the add-on
// panel.
void PopIt::endPopping() {
    if (poppingDone_) return;
    poppingDone_ = true;
    if (Object* b = bubbles())
        for (int i = 0; i < b->childCount(); ++i)
            if (Image* img = b->child(i).get<Image>()) img->takesPointer = false;
    if (skipPopButton) skipPopButton->setVisible(false);
    if (popCaseScale > 0 && completePhone) {
        tween::scale(*completePhone, caseScale_, 0.35f).ease(Ease::InOutSine);
        tween::localMove(*completePhone, casePlace_, 0.35f).ease(Ease::InOutSine);
    }
    OpenAddOns();
    ToolCheckMarkOnTopUI();
}

}  // namespace cs
