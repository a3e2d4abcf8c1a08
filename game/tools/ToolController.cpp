#include "game/tools/ToolController.h"

#include "engine/runtime/Engine.h"

namespace cs {

void ToolController::Awake() {
    Engine::current().input().multiTouchEnabled = false;
    handle("OnSwap", [this] { OnSwap(); });
    handle("OnToolSelected", [this] { OnToolSelected(); });
    handle("OnToolDeselected", [this] { OnToolDeselected(); });
    handle("OnLockOnPosition", [this] { OnLockOnPosition(); });
}

void ToolController::Start() { initialPosition = transform().anchoredPosition3D(); }

void ToolController::Update() {
    Engine& e = Engine::current();
    if (selected && isDragable && !isOnLockPosition) {
        Vec2 p = e.input().mousePosition();
        Vec3 w = e.camera().ScreenToWorldPoint({p.x, p.y, 0});
        mouseWorldPosition = w;
        if (inBand(w.y)) {
            Vec3 cur = transform().position();
            transform().setPosition({w.x + offset.x, w.y + offset.y, cur.z + offset.z});
        }
    }
    // The band test reads the recorded position, which is stale while the tool cannot move.
    if (!inBand(mouseWorldPosition.y)) return;

    if (!selected) {
        selected = true;
        notify(methodToTriggerOnSelected);
        if (par) par->Play();
        if (toolSound) toolSound->Play();
    }
    if (!e.input().getMouseButtonUp()) return;

    selected = false;
    if (!isDragStayInteractReturn || (displaced && isDragable)) {
        Vec3 here = transform().anchoredPosition3D();
        if ((here - initialPosition).sqrMagnitude() >= 1e-10f) transform().setAnchoredPosition3D(initialPosition);
        displaced = false;
    } else {
        displaced = true;
    }
    notify(methodToTriggerOnDeselected);
    if (par) par->Stop();
    if (toolSound) toolSound->Stop();
}

void ToolController::notify(const std::string& message) {
    if (!sendMessageToChildren || message.empty()) return;
    for (size_t i = 0; i < nottifyObjectsOnInteraction.size(); ++i) {
        Object* o = nottifyObjectsOnInteraction[i].get();
        if (o && o->activeInHierarchy()) o->SendMessage(message);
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
