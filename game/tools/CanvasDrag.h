#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/PointerEvents.h"

namespace cs {

// A sticker or key-chain in an add-on grid: the player drags it out and drops it on the case,
// which places a decoration there; the entry itself goes back to its slot.
class CanvasDrag : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IPointerUpHandler {
public:
    bool isKeyChain = false;
    bool is_dragable = false;
    bool is_allowed_to_retun = false;
    Ref<Canvas> canvas;
    Ref<Object> CloneTarget;
    Ref<Object> temp_Parent;
    Ref<Object> stickersLayer;
    Ref<Object> max_x, min_x, max_y, min_y;

    void Awake() override;
    void Start() override;

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

private:
    bool insideDropArea() const;
    void placeDecoration();
    Ref<Object> parentObj;
    Ref<Object> rect_transform;
    Ref<CanvasGroup> canvas_group;
};

}  // namespace cs
