/*
 * Carries a canvas element between its slot and a carrying layer; derived tools call these steps
 * from their pointer handlers. The slot is the parent found at creation, so the element must be in
 * place by then.
 */
#include "game/tools/CanvasCarry.h"

#include "engine/runtime/Engine.h"
#include "game/presentation/SoundManager.h"

namespace cs {

void CanvasCarry::onCreate() {
    if (is_draggable) {
        // With is_draggable false at creation both stay empty, and follow() moves nothing even if
        // the flag is set later.
        rect_transform = &object();
        canvas_group = object().get<FadeGroup>();
    }
    parentObj = object().parent();
}

void CanvasCarry::pickUp() {
    if (temp_Parent) object().setParent(temp_Parent.get(), true);
    SoundManager::call(engine(), &SoundManager::PlayPickupSound);
}

void CanvasCarry::follow(const PointerEvent& e) {
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    // Converts pixels to canvas units: at scale 1.5, 30 pixels of movement become 20 units.
    if (rect_transform) rect_transform->setAnchorOffset(rect_transform->anchorOffset() + e.delta / scale);
    if (canvas_group) canvas_group->blocksPointer = false;
}

void CanvasCarry::stopFollowing() {
    if (is_draggable && canvas_group) canvas_group->blocksPointer = true;
}

void CanvasCarry::goHome() {
    if (parentObj) object().setParent(parentObj.get(), true);
    object().setLocalPosition({0, 0, 0});
}

bool CanvasCarry::insideArea() const {
    if (!min_x || !max_x || !min_y || !max_y) {
        if (!warnedNoArea_) engine().log().error(object().name + " has no area to work in: a bound is missing");
        warnedNoArea_ = true;
        return false;
    }
    const Vec3 p = object().position();
    return p.x > min_x->position().x && p.x < max_x->position().x && p.y > min_y->position().y &&
           p.y < max_y->position().y;
}

}  // namespace cs
