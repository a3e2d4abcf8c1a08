/*
 * Keeps at most one decoration per engine in edit: currentDeco holds it, and selecting another
 * puts the last one down first. A resize needs StartEditing before Edit, since the ratio taken
 * there turns pointer distance into size. Putting down can be undone by a new selection, while Fix
 * sets a flag that SelectDeco obeys and nothing here clears. For a charm, deselecting also starts
 * the scene's win routine.
 */
#include "game/tools/HandTextureController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/PaintScene.h"

namespace cs {

PerEngine<Ref<HandTextureController>> HandTextureController::currentDeco;

void HandTextureController::onStart() {
    handle("InitializeDeco", [this] { InitializeDeco(); });
    after(0.1, [this] { InitializeDeco(); });
}

void HandTextureController::InitializeDeco() { SelectDeco(); }

void HandTextureController::SelectDeco() {
    // Also stops the delayed selection from onStart, should Fix come within its 0.1 seconds.
    if (fixed_) return;
    if (HandTextureController* last = currentDeco.in(engine()).get(); last && last != this) last->putDown();
    currentDeco.in(engine()) = this;
    if (object().childCount() > 0) object().child(0).setVisible(true);
    // A charm on the case: what is left is its Done (or Delete), which finishes the case.
    if (isKeyChain)
        if (PaintScene* scene = findFirst<PaintScene>(engine()); scene && scene->step() == steps::kKeyChain) scene->enterStep(steps::kFinish);
}

void HandTextureController::putDown() {
    // The guard leaves currentDeco alone when another decoration already holds it.
    if (currentDeco.in(engine()).get() == this) currentDeco.in(engine()).reset();
    if (object().childCount() > 0) object().child(0).setVisible(false);
}

float HandTextureController::measureDistance() {
    Engine& e = engine();
    Vec2 p = e.input().pointerPosition();
    Vec3 s = e.camera().worldToScreen(object().position());
    return std::sqrt((p.x - s.x) * (p.x - s.x) + (p.y - s.y) * (p.y - s.y));
}

void HandTextureController::StartEditing() {
    distance = measureDistance();
    // A gesture that starts on the centre has no usable ratio: keep the size as it is.
    ratio = distance > 0 ? object().rectSize().x / distance : 0;
}

void HandTextureController::Edit() {
    distance = measureDistance();
    if (ratio <= 0) return;
    // The distance is measured on the screen and loses its fraction: a width of 80 grabbed at
    // distance 40 gives ratio 2, so distance 45.7 gives 45 * 2 = 90. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp requires.
    float size = std::clamp(std::trunc(distance) * ratio, kMinSize, std::max(kMinSize, maxSize));
    object().setSize({size, size});

    Engine& e = engine();
    Vec2 p = e.input().pointerPosition();
    Vec3 w = e.camera().screenToWorld({p.x, p.y, 0});
    Vec3 d = object().position();
    // The top-left diagonal points at the pointer, where the corner handle sits.
    float angle = rad2deg(std::atan2(-(w.x - d.x), w.y - d.y)) - 45.f;
    // With the pointer up and left by equal amounts atan2 gives 45 degrees, so the angle is 0;
    // straight above the centre it is -45.
    object().setRotation(angle);
}

void HandTextureController::Reposition() {
    Engine& e = engine();
    Vec2 p = e.input().pointerPosition();
    preClampedPosition = e.camera().screenToWorld({p.x, p.y, 0});
    object().setPosition(preClampedPosition);
    // The converted screen point brings its own depth; zeroing local z keeps the decoration in its
    // parent's plane.
    Vec3 local = object().localPosition();
    object().setLocalPosition({local.x, local.y, 0});
}

void HandTextureController::DeleteDeco() {
    SoundManager::call(engine(), &SoundManager::PlayApplySound);
    DeselectDeco();
    object().setVisible(false);
}

void HandTextureController::DeselectDeco() {
    SoundManager::call(engine(), &SoundManager::PlayApplySound);
    currentDeco.in(engine()).reset();
    putDown();
    if (isKeyChain)
        if (PaintScene* scene = findFirst<PaintScene>(engine())) scene->StartWinRoutine();
}

void HandTextureController::Fix() {
    fixed_ = true;
    if (currentDeco.in(engine()).get() == this) currentDeco.in(engine()).reset();
    Object& o = object();
    if (o.childCount() > 0) {
        Object& frame = o.child(0);
        frame.setVisible(false);
        if (frame.childCount() > 0)
            if (Graphic* handle = frame.child(0).get<Graphic>()) handle->takesPointer = false;
    }
    if (o.childCount() > 1)
        if (Graphic* picture = o.child(1).get<Graphic>()) picture->takesPointer = false;
}

}  // namespace cs
