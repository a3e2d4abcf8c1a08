#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/PointerEvents.h"

namespace cs {

// A sticker or key-chain in an add-on grid: the player drags it out and drops it on the case,
// which places a decoration there; the entry itself goes back to its slot.
class CanvasDrag : public Component,
                   public PressHandler,
                   public DragStartHandler,
                   public DragHandler,
                   public DragEndHandler,
                   public ReleaseHandler {
public:
    bool isKeyChain = false;
    bool is_draggable = false;
    bool is_allowed_to_return = false;
    Ref<Canvas> canvas;
    Ref<Object> CloneTarget;
    Ref<Object> temp_Parent;
    Ref<Object> stickersLayer;
    Ref<Object> max_x, min_x, max_y, min_y;

    void onCreate() override;
    void onStart() override;

    void onPress(PointerEvent& e) override;
    void onDragStart(PointerEvent&) override {}
    void onDrag(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void onRelease(PointerEvent& e) override;

private:
    bool insideDropArea() const;
    void placeDecoration();
    Ref<Object> parentObj;
    Ref<Object> rect_transform;
    Ref<FadeGroup> canvas_group;
};

}  // namespace cs
