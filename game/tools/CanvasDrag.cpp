#include "game/tools/CanvasDrag.h"

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "game/presentation/SoundManager.h"
#include "game/tools/HandTextureController.h"

namespace cs {

void CanvasDrag::onCreate() {
    if (is_draggable) {
        rect_transform = &object();
        canvas_group = object().get<FadeGroup>();
    }
    parentObj = object().parent();
}

void CanvasDrag::onStart() {
    // The pop-it, fill-up and marble scenes choose the decoration layer themselves; those
    // modes are not part of this build yet, so the layer set by the scene is the one used.
}

void CanvasDrag::onPress(PointerEvent&) {
    if (temp_Parent) object().setParent(temp_Parent.get(), true);
    SoundManager::call(&SoundManager::PlayPickupSound);
}

void CanvasDrag::onDrag(PointerEvent& e) {
    if (!is_draggable) return;
    float scale = canvas ? canvas->scaleFactor() : 1.f;
    if (rect_transform) rect_transform->setAnchorOffset(rect_transform->anchorOffset() + e.delta / scale);
    if (canvas_group) canvas_group->blocksPointer = false;
}

void CanvasDrag::onDragEnd(PointerEvent&) {
    if (is_draggable && canvas_group) canvas_group->blocksPointer = true;
}

bool CanvasDrag::insideDropArea() const {
    Vec3 p = object().position();
    return p.x > min_x->position().x && p.x < max_x->position().x && p.y > min_y->position().y &&
           p.y < max_y->position().y;
}

void CanvasDrag::onRelease(PointerEvent&) {
    if (!is_allowed_to_return) return;
    if (insideDropArea()) {
        engine().log().info("CLONE CREATED");
        placeDecoration();
    }
    if (parentObj) object().setParent(parentObj.get(), true);
    object().setLocalPosition({0, 0, 0});
}

void CanvasDrag::placeDecoration() {
    SoundManager::call(&SoundManager::PlayApplySound);
    Object& copy = clone(*CloneTarget, object().position(), stickersLayer.get());
    copy.setLocalRotation(0);
    copy.setLocalScale({1, 1, 1});
    if (copy.childCount() > 1)
        if (Image* picture = copy.child(1).get<Image>())
            if (Image* mine = object().get<Image>()) picture->sprite = mine->sprite;
    if (isKeyChain)
        if (HandTextureController* deco = copy.get<HandTextureController>()) deco->isKeyChain = true;
}

}  // namespace cs
