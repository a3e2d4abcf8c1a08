/*
 * Pours glitter from a bottle pressed inside its area: the press starts one repeating routine,
 * which clones the carried piece into the glitter layer on each tick while canPourGlitter is set.
 * Dragging moves the bottle and keeps its sound going. A release that is allowed to return sends
 * the bottle home and ends the routine.
 */
#include "game/tools/GlitterDrag.h"

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "game/scenes/AcrylicScene.h"

namespace cs {

void GlitterDrag::onPress(PointerEvent&) {
    pickUp();
    if (!insideArea()) return;
    // One routine at a time: a second one left running would pour two pieces per tick.
    if (pouring_) stopRoutine(pouring_);
    pouring_ = run(Pour());
    canPourGlitter = true;
}

void GlitterDrag::onDrag(PointerEvent& e) {
    if (!is_draggable) return;
    follow(e);
    if (tool_sound && !tool_sound->isPlaying()) tool_sound->play();
}

void GlitterDrag::onDragEnd(PointerEvent&) {
    stopFollowing();
    if (tool_sound) tool_sound->stop();
}

void GlitterDrag::onRelease(PointerEvent&) {
    if (is_allowed_to_return) {
        goHome();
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
    // c runs from 0 to 5: 0 to 3 take the main colour, 4 the light and 5 the dark, then the count
    // starts over.
    if (c == 5) counter = 0;
    piece.setVisible(true);
}

}  // namespace cs
