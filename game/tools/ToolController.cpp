#include "game/tools/ToolController.h"

#include "engine/runtime/Engine.h"

namespace cs {

void ToolController::onCreate() {
    Engine::current().input().multiTouch = false;
    handle("OnSwap", [this] { OnSwap(); });
    handle("OnToolSelected", [this] { OnToolSelected(); });
    handle("OnToolDeselected", [this] { OnToolDeselected(); });
    handle("OnLockOnPosition", [this] { OnLockOnPosition(); });
}

void ToolController::onStart() { initialPosition = object().anchoredPosition3D(); }

void ToolController::onUpdate() {
    Engine& e = Engine::current();
    if (selected && isDraggable && !isOnLockPosition) {
        Vec2 p = e.input().pointerPosition();
        Vec3 w = e.camera().screenToWorld({p.x, p.y, 0});
        mouseWorldPosition = w;
        if (inBand(w.y)) {
            Vec3 cur = object().position();
            object().setPosition({w.x + offset.x, w.y + offset.y, cur.z + offset.z});
        }
    }
    // The band test reads the recorded position, which is stale while the tool cannot move.
    if (!inBand(mouseWorldPosition.y)) return;

    if (!selected) {
        selected = true;
        notify(methodToTriggerOnSelected);
        if (par) par->play();
        if (toolSound) toolSound->play();
    }
    if (!e.input().pointerReleased()) return;

    selected = false;
    if (!isDragStayInteractReturn || (displaced && isDraggable)) {
        Vec3 here = object().anchoredPosition3D();
        if ((here - initialPosition).sqrMagnitude() >= 1e-10f) object().setAnchoredPosition3D(initialPosition);
        displaced = false;
    } else {
        displaced = true;
    }
    notify(methodToTriggerOnDeselected);
    if (par) par->stop();
    if (toolSound) toolSound->stop();
}

void ToolController::notify(const std::string& message) {
    if (!sendMessageToChildren || message.empty()) return;
    for (size_t i = 0; i < notifyObjectsOnInteraction.size(); ++i) {
        Object* o = notifyObjectsOnInteraction[i].get();
        if (o && o->visibleInTree()) o->send(message);
    }
}

void ToolController::OnSwap() { notify(methodToTriggerOnSwap); }
void ToolController::OnToolSelected() { logger().info("Tool selected"); }
void ToolController::OnToolDeselected() { logger().info("Tool deselected"); }

void ToolController::OnLockOnPosition() {
    isOnLockPosition = true;
    displaced = true;
    selected = false;
}

}  // namespace cs
