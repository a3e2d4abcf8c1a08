/*
 * Moves a tool with the pointer and announces when it is picked up and let go. onUpdate() runs
 * pick-up, follow and release in that order, with selected as the state that links them, and
 * measures the return against the home place onStart() recorded. select() and letGo() tell the
 * receivers through notify().
 */
#include "game/tools/ToolController.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/UiHitTest.h"

namespace cs {

void ToolController::onCreate() {
    engine().input().multiTouch = false;
    handle("OnSwap", [this] { OnSwap(); });
    handle("OnToolSelected", [this] { OnToolSelected(); });
    handle("OnToolDeselected", [this] { OnToolDeselected(); });
    handle("OnLockOnPosition", [this] { OnLockOnPosition(); });
}

void ToolController::onStart() { initialPosition = object().anchorOffset3D(); }

namespace {
bool under(const Object& o, Vec3 world) {
    if (!o.visibleInTree()) return false;
    Vec3 local = o.worldToLocal(world);
    return o.localRect().contains({local.x, local.y});
}
}  // namespace

// A press picks the tool up when it lands on the tool or on its press area and no button or
// other touchable element of the interface takes it first.
bool ToolController::pickedUpBy(Vec2 screen) const {
    Engine& e = engine();
    if (raycastUI(e, screen)) return false;
    Vec3 w = e.camera().screenToWorld({screen.x, screen.y, 0});
    return under(object(), w) || (pressArea && under(*pressArea, w));
}

void ToolController::onUpdate() {
    Engine& e = engine();
    bool canMove = isDraggable && !isOnLockPosition;
    if (!selected && canMove && e.input().pointerPressed() && pickedUpBy(e.input().pointerPosition())) select();
    if (selected && canMove) {
        Vec2 p = e.input().pointerPosition();
        Vec3 w = e.camera().screenToWorld({p.x, p.y, 0});
        mouseWorldPosition = w;
        // Outside the band both x and y hold: at w.y = 4, with the default max_y of 3.8, the tool
        // waits at its last place instead of sliding along the edge.
        if (inBand(w.y)) {
            Vec3 cur = object().position();
            object().setPosition({w.x + offset.x, w.y + offset.y, cur.z + offset.z});
        }
    }
    if (selected && e.input().pointerReleased()) letGo();
}

void ToolController::select() {
    selected = true;
    notify(methodToTriggerOnSelected);
    if (par) par->play();
    if (toolSound) toolSound->play();
}

void ToolController::letGo() {
    selected = false;
    // With isDragStayInteractReturn set, releases of a draggable tool alternate: the first finds
    // displaced false and leaves the tool where it was dropped, the second finds it true and sends
    // it home. Without the flag every release goes home.
    if (!isDragStayInteractReturn || (displaced && isDraggable)) {
        Vec3 here = object().anchorOffset3D();
        if ((here - initialPosition).sqrMagnitude() >= 1e-10f) object().setAnchorOffset3D(initialPosition);
        displaced = false;
    } else {
        displaced = true;
    }
    notify(methodToTriggerOnDeselected);
    if (par) par->stop();
    if (toolSound) toolSound->stop();
}

void ToolController::onDisable() {
    // Its receivers are hidden with it and disarm themselves; the tool goes home silent.
    if (selected) letGo();
}

void ToolController::notify(const std::string& message) {
    if (!sendMessageToChildren || message.empty()) return;
    // The index and the reread size keep the loop valid if a receiver adds to the list while
    // handling the message.
    for (size_t i = 0; i < notifyObjectsOnInteraction.size(); ++i) {
        Object* o = notifyObjectsOnInteraction[i].get();
        if (o && o->visibleInTree()) o->send(message);
    }
}

void ToolController::OnSwap() { notify(methodToTriggerOnSwap); }
void ToolController::OnToolSelected() { engine().log().info("Tool selected"); }
void ToolController::OnToolDeselected() { engine().log().info("Tool deselected"); }

// Clears selected directly instead of through letGo(), so the tool keeps its current place rather
// than going home.
void ToolController::OnLockOnPosition() {
    isOnLockPosition = true;
    displaced = true;
    selected = false;
}

}  // namespace cs
