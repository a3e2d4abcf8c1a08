/*
 * Adds drying progress and effects to the plain drag. Progress grows with each drag call inside
 * the area and is kept across releases, so the case can be dried in several grabs.
 */
#include "game/tools/DryerDrag.h"

#include <algorithm>

#include "engine/fx/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/scenes/SprayScene.h"

namespace cs {

void DryerDrag::setAnimator(bool on) {
    if (Animator* a = object().get<Animator>()) a->setEnabled(on);
}

bool DryerDrag::insideDryingArea() const {
    Vec3 p = object().position();
    return p.x > min_x->position().x && p.x < max_x->position().x && p.y > min_y->position().y &&
           p.y < max_y->position().y;
}

void DryerDrag::onWorldPress() {
    if (!is_draggable) return;
    Drag::onWorldPress();
    setAnimator(true);
    if (par) par->play();
    if (toolSound) toolSound->play();
}

void DryerDrag::onWorldDrag() {
    if (!is_draggable) return;
    Drag::onWorldDrag();
    if (!insideDryingArea()) return;
    timer += 0.01f;  // a single-precision step: 100 of them stay just below 1
    if (_script && _script->progressBar) _script->progressBar->fillAmount = std::min(1.f, timer);
    // By the sum above, the 101st step inside the area finishes the drying.
    if (timer < 1) return;

    // From here on drag and release return at once, so completion is reported once and the base
    // class's jump back never competes with the flight. The effects must therefore be stopped here
    // too.
    is_draggable = false;
    setAnimator(false);
    if (par) par->stop();
    if (SolidBox* box = object().get<SolidBox>()) box->setEnabled(false);
    tween::moveX(object(), 10, 1);
    if (toolSound) toolSound->stop();
    if (_script) _script->DryerCompleted();
}

void DryerDrag::onWorldRelease() {
    if (!is_draggable) return;
    Drag::onWorldRelease();
    setAnimator(false);
    if (par) par->stop();
    if (toolSound) toolSound->stop();
}

}  // namespace cs
