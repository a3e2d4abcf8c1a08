/*
 * Turns pointer events into clicks and a temporary pressed look. onPress() stores the graphic's
 * scale and colour along with the altered values it sets, and releaseLook() needs both pairs to
 * undo the look.
 */
#include "engine/ui/Button.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphics.h"

namespace cs {

bool Button::isInteractable() const {
    if (!interactable) return false;
    for (const Object* o = &object(); o; o = o->parent())
        for (FadeGroup* g : o->getAll<FadeGroup>())
            if (g->alive() && g->enabled() && !g->interactable) return false;
    return true;
}

void Button::click() {
    // A copy: a callback may add listeners.
    std::vector<std::function<void()>> calls = onClick;
    for (auto& fn : calls)
        if (fn) fn();
}

void Button::onPress(PointerEvent&) {
    if (!isInteractable()) return;
    // A second press without a release would otherwise save the shrunken scale as the resting one,
    // and 0.94 would become about 0.88 of the true size.
    releaseLook();
    pressed_ = true;
    Graphic* g = targetGraphic ? targetGraphic.get() : object().get<Graphic>();
    if (g) {
        shaded_ = g;
        Object& o = g->object();
        restScale_ = o.localScale();
        pressedScale_ = {restScale_.x * kPressedScale, restScale_.y * kPressedScale, restScale_.z};
        o.setLocalScale(pressedScale_);
        restColor_ = g->color;
        pressedColor_ = {restColor_.r * kPressedShade, restColor_.g * kPressedShade, restColor_.b * kPressedShade,
                         restColor_.a};
        g->color = pressedColor_;
    }
    if (onPressed) onPressed();
}

// Not tied to isInteractable(), so a button switched off while held still gets its look back.
void Button::onRelease(PointerEvent&) { releaseLook(); }

void Button::onTap(PointerEvent&) {
    // Asked again here, as the answer may have changed since the press.
    if (isInteractable()) click();
}

void Button::releaseLook() {
    pressed_ = false;
    Graphic* g = shaded_.get();
    shaded_.reset();
    if (!g) return;
    // Something else (a tween) may have taken over scale or colour meanwhile: leave those alone.
    Object& o = g->object();
    // Scale and colour are judged separately: if a tween moved only the scale, the colour is still
    // restored.
    if (o.localScale() == pressedScale_) o.setLocalScale(restScale_);
    if (g->color == pressedColor_) g->color = restColor_;
}

}  // namespace cs
