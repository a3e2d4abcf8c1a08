#include "game/tools/Injection.h"

#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/FillUp.h"

namespace cs {

void Injection::onCreate() { rectTransform = &object(); }

Image* Injection::fillOf(Object& cell) {
    if (cell.tag != kCellTag || cell.childCount() == 0) return nullptr;
    return cell.child(0).get<Image>();
}

void Injection::onPress(PointerEvent&) {
    if (!is_draggable) return;
    if (startRectTransform) startRectTransform->setAnchoredPosition(rectTransform->anchoredPosition());
    SoundManager::call(&SoundManager::PlayPickupSound);
    // Lifted a little while held; the release sets it down again.
    tween::scale(object(), {1.08f, 1.08f, 1}, 0.12f).ease(Ease::OutBack);
}

void Injection::onDrag(PointerEvent& e) {
    if (!is_draggable) return;
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    rectTransform->setAnchoredPosition(rectTransform->anchoredPosition() + e.delta / (scale > 0 ? scale : 1.f));
}

void Injection::onRelease(PointerEvent&) {
    if (is_draggable) {
        tween::kill(object());
        tween::scale(object(), {1, 1, 1}, 0);
        object().setLocalScale({1, 1, 1});
        object().setLocalRotation(0);  // upright again after the filling wobble
        if (startRectTransform) rectTransform->setAnchoredPosition(startRectTransform->anchoredPosition());
        if (Object* holder = object().parent()) holder->setLocalScale({1, 1, 1});
    }
    pause();
}

void Injection::pause() {
    if (Animator* a = object().get<Animator>()) a->setEnabled(false);
    if (par) par->stop();
}

void Injection::onOverlapBegin(Object& other) {
    Image* fill = fillOf(other);
    if (!fill || !_script) return;
    const int n = _script->selColor;
    if (n < 0 || n >= static_cast<int>(_script->colors.size())) {
        logger().error("Fill colour " + std::to_string(n) + " does not exist");
        return;
    }
    // A cell takes the colour chosen now, also when it is partly filled with another.
    fill->color = _script->colors[static_cast<size_t>(n)];
}

void Injection::onOverlapStay(Object& other) {
    Image* fill = fillOf(other);
    if (!fill) return;
    Animator* a = object().get<Animator>();
    if (a && !a->enabled()) {
        a->setEnabled(true);
        if (par) par->play();
    }
    fill->fillAmount += kFillPerStep;
    if (fill->fillAmount < kCompleteAt) return;
    fill->fillAmount = 1;
    if (FlatBox* box = other.get<FlatBox>()) box->setEnabled(false);
    SoundManager::call(&SoundManager::PlayApplySound);
    // A little bounce says the cell is done.
    other.setLocalScale({1.15f, 1.15f, 1});
    tween::scale(other, {1, 1, 1}, 0.3f).ease(Ease::OutBack);
    if (_script) _script->FillCall();
}

void Injection::onOverlapEnd(Object&) { pause(); }

}  // namespace cs
