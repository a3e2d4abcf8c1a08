#include "game/tools/DryerDrag.h"

#include "engine/fx/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/scenes/SprayScene.h"

namespace cs {

void DryerDrag::setAnimator(bool on) {
    if (Animator* a = gameObject().get<Animator>()) a->setEnabled(on);
}

bool DryerDrag::insideDryingArea() const {
    Vec3 p = transform().position();
    return p.x > min_x->position().x && p.x < max_x->position().x && p.y > min_y->position().y &&
           p.y < max_y->position().y;
}

void DryerDrag::OnMouseDown() {
    if (!is_dragable) return;
    Drag::OnMouseDown();
    setAnimator(true);
    if (par) par->Play();
    if (toolSound) toolSound->Play();
}

void DryerDrag::OnMouseDrag() {
    if (!is_dragable) return;
    Drag::OnMouseDrag();
    if (!insideDryingArea()) return;
    timer += 0.01f;  // a single-precision step: 100 of them stay just below 1
    if (_script && _script->progressBar) _script->progressBar->fillAmount = timer;
    if (timer < 1) return;

    is_dragable = false;
    setAnimator(false);
    if (par) par->Stop();
    if (BoxCollider* box = gameObject().get<BoxCollider>()) box->setEnabled(false);
    tween::moveX(transform(), 10, 1);
    if (toolSound) toolSound->Stop();
    if (_script) _script->DryerCompleted();
}

void DryerDrag::OnMouseUp() {
    if (!is_dragable) return;
    Drag::OnMouseUp();
    setAnimator(false);
    if (par) par->Stop();
    if (toolSound) toolSound->Stop();
}

}  // namespace cs
