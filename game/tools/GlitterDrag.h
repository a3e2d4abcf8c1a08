#pragma once
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/PointerEvents.h"

namespace cs {

class AcrylicScene;

// The glitter bottle of the acrylic mode. Pressed while it lies inside its pouring area, it pours
// one piece every 0.05 s (a copy of the piece it carries, made where that piece is) onto the
// case's glitter layer, four in the scene's glitter colour, then one light and one dark. Dragged,
// it follows the finger; released, it goes back to its slot and stops pouring.
class GlitterDrag : public Component,
                    public PressHandler,
                    public DragStartHandler,
                    public DragHandler,
                    public DragEndHandler,
                    public ReleaseHandler {
public:
    Ref<AcrylicScene> _script;
    Ref<SoundSource> tool_sound;
    bool is_draggable = false;
    bool is_allowed_to_return = false;
    Ref<Canvas> canvas;
    Ref<Object> CloneTarget;
    Ref<Object> temp_Parent;
    Ref<Object> glitterLayer;
    Ref<Object> max_x, min_x, max_y, min_y;
    bool canPourGlitter = false;

    void onCreate() override;

    void onPress(PointerEvent& e) override;
    void onDragStart(PointerEvent&) override {}
    void onDrag(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void onRelease(PointerEvent& e) override;

    bool pouring() const { return static_cast<bool>(pouring_); }

private:
    bool insidePouringArea() const;
    Routine Pour();
    void makePiece();
    Ref<Object> parentObj;
    Ref<Object> rect_transform;
    Ref<FadeGroup> canvas_group;
    RoutineHandle pouring_;
    int32_t counter = 0;
};

}  // namespace cs
