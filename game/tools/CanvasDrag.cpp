#include "game/tools/CanvasDrag.h"

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "game/presentation/SoundManager.h"
#include "game/tools/HandTextureController.h"

namespace cs {

void CanvasDrag::Awake() {
    if (is_dragable) {
        rect_transform = &gameObject();
        canvas_group = gameObject().get<CanvasGroup>();
    }
    parentObj = gameObject().parent();
}

void CanvasDrag::Start() {
    // The pop-it, fill-up and marble scenes choose the decoration layer themselves; those
    // modes are not part of this build yet, so the layer set by the scene is the one used.
}

void CanvasDrag::OnPointerDown(PointerEventData&) {
    if (temp_Parent) gameObject().SetParent(temp_Parent.get(), true);
    SoundManager::call(&SoundManager::PlayPickupSound);
}

void CanvasDrag::OnDrag(PointerEventData& e) {
    if (!is_dragable) return;
    float scale = canvas ? canvas->scaleFactor() : 1.f;
    if (rect_transform) rect_transform->setAnchoredPosition(rect_transform->anchoredPosition() + e.delta / scale);
    if (canvas_group) canvas_group->blocksRaycasts = false;
}

void CanvasDrag::OnEndDrag(PointerEventData&) {
    if (is_dragable && canvas_group) canvas_group->blocksRaycasts = true;
}

bool CanvasDrag::insideDropArea() const {
    Vec3 p = transform().position();
    return p.x > min_x->position().x && p.x < max_x->position().x && p.y > min_y->position().y &&
           p.y < max_y->position().y;
}

void CanvasDrag::OnPointerUp(PointerEventData&) {
    if (!is_allowed_to_retun) return;
    if (insideDropArea()) {
        logger().info("CLONE CREATED");
        placeDecoration();
    }
    if (parentObj) gameObject().SetParent(parentObj.get(), true);
    transform().setLocalPosition({0, 0, 0});
}

void CanvasDrag::placeDecoration() {
    SoundManager::call(&SoundManager::PlayApplySound);
    Object& copy = Instantiate(*CloneTarget, transform().position(), stickersLayer.get());
    copy.setLocalRotation(0);
    copy.setLocalScale({1, 1, 1});
    if (copy.childCount() > 1)
        if (Image* picture = copy.child(1).get<Image>())
            if (Image* mine = gameObject().get<Image>()) picture->sprite = mine->sprite;
    if (isKeyChain)
        if (HandTextureController* deco = copy.get<HandTextureController>()) deco->isKeyChain = true;
}

}  // namespace cs
