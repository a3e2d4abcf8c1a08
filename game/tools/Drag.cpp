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
    Engine& e = Engine::current();
    Vec2 p = e.input().mousePosition() + extraPixels;
    return e.camera().ScreenToWorldPoint({p.x, p.y, screenPoint.z});
}

void Drag::OnMouseDown() {
    if (!is_dragable) return;
    Vec3 p = transform().position();
    Vec3 w = pointerWorld(offsetValue);
    offset = p - w;
    raise(down_);
    old_position = transform().position();
}

void Drag::OnMouseDrag() {
    if (!is_dragable) return;
    transform().setPosition(pointerWorld() + offset);
    raise(move_);
}

void Drag::OnMouseUp() {
    if (!is_dragable) return;
    raise(up_);
    if (!is_allowed_to_return) return;
    BoxCollider* box = gameObject().get<BoxCollider>();
    if (box) box->setEnabled(false);
    Ref<BoxCollider> boxRef(box);
    tween::jump(transform(), old_position, 1.5f, 1, 0.5f).onComplete([boxRef] {
        if (boxRef) boxRef->setEnabled(true);
    });
}

}  // namespace cs
