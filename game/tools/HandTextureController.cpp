#include "game/tools/HandTextureController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/PaintScene.h"

namespace cs {

Ref<HandTextureController> HandTextureController::currentDeco;

void HandTextureController::Start() {
    handle("InitializeDeco", [this] { InitializeDeco(); });
    Invoke("InitializeDeco", 0.1);
}

void HandTextureController::InitializeDeco() { SelectDeco(); }

void HandTextureController::SelectDeco() {
    currentDeco = this;
    if (gameObject().childCount() > 0) gameObject().child(0).SetActive(true);
}

float HandTextureController::measureDistance() {
    Engine& e = Engine::current();
    Vec2 p = e.input().mousePosition();
    Vec3 s = e.camera().WorldToScreenPoint(transform().position());
    return std::sqrt((p.x - s.x) * (p.x - s.x) + (p.y - s.y) * (p.y - s.y));
}

void HandTextureController::StartEditing() {
    distance = measureDistance();
    // A gesture that starts on the centre has no usable ratio: keep the size as it is.
    ratio = distance > 0 ? transform().rectSize().x / distance : 0;
}

void HandTextureController::Edit() {
    distance = measureDistance();
    if (ratio <= 0) return;
    float size = std::clamp(std::trunc(distance) * ratio, kMinSize, kMaxSize);
    clamped = size;
    transform().setSize({size, size});

    Engine& e = Engine::current();
    Vec2 p = e.input().mousePosition();
    Vec3 w = e.camera().ScreenToWorldPoint({p.x, p.y, 0});
    Vec3 d = transform().position();
    // The top-left diagonal points at the pointer, where the corner handle sits.
    float angle = rad2deg(std::atan2(-(w.x - d.x), w.y - d.y)) - 45.f;
    transform().setRotation(angle);
}

void HandTextureController::Reposition() {
    Engine& e = Engine::current();
    Vec2 p = e.input().mousePosition();
    preClampedPosition = e.camera().ScreenToWorldPoint({p.x, p.y, 0});
    transform().setPosition(preClampedPosition);
    Vec3 local = transform().localPosition();
    transform().setLocalPosition({local.x, local.y, 0});
}

void HandTextureController::DelelteDeco() {
    SoundManager::call(&SoundManager::PlayApplySound);
    DeselectDeco();
    gameObject().SetActive(false);
}

void HandTextureController::DeselectDeco() {
    SoundManager::call(&SoundManager::PlayApplySound);
    currentDeco.reset();
    Object& o = gameObject();
    if (o.childCount() > 0) {
        Object& frame = o.child(0);
        frame.SetActive(false);
        if (frame.childCount() > 0)
            if (Graphic* handle = frame.child(0).get<Graphic>()) handle->raycastTarget = false;
    }
    if (o.childCount() > 1)
        if (Graphic* picture = o.child(1).get<Graphic>()) picture->raycastTarget = false;
    if (isKeyChain)
        if (PaintScene* scene = FindObjectOfType<PaintScene>()) scene->StartWinRoutine();
}

}  // namespace cs
