/*
 * Moves a world object with the pointer by keeping the gap measured at the press, and runs the
 * registered actions at press, move and release.
 */
#include "game/tools/Drag.h"

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"

namespace cs {

void Drag::raise(const std::vector<Entry>& actions) {
    auto copy = actions;  // a handler may add or remove handlers
    for (auto& e : copy)
        if (e.action) e.action();
}

void Drag::remove(std::vector<Entry>& list, int id) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->id == id) {
            list.erase(it);
            return;
        }
}

Vec3 Drag::pointerWorld(Vec2 extraPixels) const {
    Engine& e = engine();
    Vec2 p = e.input().pointerPosition() + extraPixels;
    return e.camera().screenToWorld({p.x, p.y, screenPoint.z});
}

void Drag::onWorldPress() {
    if (!is_draggable) return;
    Vec3 p = object().position();
    Vec3 w = pointerWorld(offsetValue);
    offset = p - w;
    raise(down_);
    // Taken after the down actions, so one that moves the object also changes where it returns to.
    old_position = object().position();
}

void Drag::onWorldDrag() {
    if (!is_draggable) return;
    object().setPosition(pointerWorld() + offset);
    raise(move_);
}

void Drag::onWorldRelease() {
    if (!is_draggable) return;
    // Runs before the return flag is read, so an up action can still decide whether the object
    // jumps back.
    raise(up_);
    if (!is_allowed_to_return) return;
    SolidBox* box = object().get<SolidBox>();
    if (box) box->setEnabled(false);
    // The box may be gone before the jump ends, so the callback holds a Ref and checks it.
    Ref<SolidBox> boxRef(box);
    tween::jump(object(), old_position, 1.5f, 1, 0.5f).onComplete([boxRef] {
        if (boxRef) boxRef->setEnabled(true);
    });
}

}  // namespace cs
