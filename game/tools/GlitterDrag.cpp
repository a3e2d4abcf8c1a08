#include "game/tools/GlitterDrag.h"

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/AcrylicScene.h"

namespace cs {

void GlitterDrag::onCreate() {
    if (is_draggable) {
        rect_transform = &object();
        canvas_group = object().get<FadeGroup>();
    }
    parentObj = object().parent();
}

bool GlitterDrag::insidePouringArea() const {
    if (!min_x || !max_x || !min_y || !max_y) return false;
    const Vec3 p = object().position();
    return p.x > min_x->position().x && p.x < max_x->position().x && p.y > min_y->position().y &&
           p.y < max_y->position().y;
}

void GlitterDrag::onPress(PointerEvent&) {
    if (temp_Parent) object().setParent(temp_Parent.get(), true);
    SoundManager::call(&SoundManager::PlayPickupSound);
    if (!insidePouringArea()) return;
    if (pouring_) stopRoutine(pouring_);
    pouring_ = run(Pour());
    canPourGlitter = true;
}

void GlitterDrag::onDrag(PointerEvent& e) {
    if (!is_draggable) return;
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    if (rect_transform) rect_transform->setAnchorOffset(rect_transform->anchorOffset() + e.delta / scale);
    if (canvas_group) canvas_group->blocksPointer = false;
    if (tool_sound && !tool_sound->isPlaying()) tool_sound->play();
}

void GlitterDrag::onDragEnd(PointerEvent&) {
    if (is_draggable && canvas_group) canvas_group->blocksPointer = true;
    if (tool_sound) tool_sound->stop();
}

void GlitterDrag::onRelease(PointerEvent&) {
    if (is_allowed_to_return) {
        if (parentObj) object().setParent(parentObj.get(), true);
        object().setLocalPosition({0, 0, 0});
        if (pouring_) stopRoutine(pouring_);
        pouring_ = {};
        canPourGlitter = false;
    }
    if (tool_sound) tool_sound->stop();
}

Routine GlitterDrag::Pour() {
    while (true) {
        if (canPourGlitter) makePiece();
        co_await waitSeconds(0.05);
    }
}

void GlitterDrag::makePiece() {
    if (!CloneTarget || !glitterLayer) {
        engine().log().error("Glitter bottle " + object().name + " has no piece or layer");
        return;
    }
    // Made straight into the layer at the piece's world position, as upright as the layer.
    Object& piece = clone(*CloneTarget, CloneTarget->position(), glitterLayer.get());
    piece.setLocalRotation(0);
    piece.setLocalScale({1, 1, 1});
    // Four pieces in the main colour, then one light and one dark.
    const int32_t c = counter++;
    if (Image* img = piece.get<Image>(); img && _script) {
        if (c + 1 <= 4) img->color = _script->glitterColor;
        else if (c == 4) img->color = _script->lightColor;
        else img->color = _script->darkColor;
    }
    if (c == 5) counter = 0;
    piece.setVisible(true);
}

}  // namespace cs
