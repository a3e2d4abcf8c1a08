#pragma once
#include "engine/audio/SoundSource.h"
#include "engine/core/Routine.h"
#include "game/tools/CanvasCarry.h"

namespace cs {

class AcrylicScene;

// The glitter bottle of the acrylic mode. Pressed while it lies inside its pouring area, it pours
// one piece every 0.05 s (a copy of the piece it carries, made where that piece is) onto the
// case's glitter layer, four in the scene's glitter colour, then one light and one dark. Dragged,
// it follows the finger; released, it goes back to its slot and stops pouring.
class GlitterDrag : public CanvasCarry {
public:
    Ref<AcrylicScene> _script;
    Ref<SoundSource> tool_sound;
    Ref<Object> CloneTarget;
    Ref<Object> glitterLayer;
    bool canPourGlitter = false;

    void onPress(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void onRelease(PointerEvent& e) override;

    bool pouring() const { return static_cast<bool>(pouring_); }

private:
    Routine Pour();
    void makePiece();
    RoutineHandle pouring_;
    int32_t counter = 0;
};

}  // namespace cs
