#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace cs {

// A scroll view: moves its content rectangle inside a viewport rectangle. Dragging scrolls along
// the allowed axes; the content is kept inside its travel (no elastic overshoot, no inertia).
// A switched-off scroll view takes no drags (they go on to its parents).
//
// Normalised positions: horizontal 0 puts the content's left edge on the viewport's left edge,
// 1 its right edge on the viewport's right edge; vertical 0 is the bottom, 1 the top. Content
// no larger than the viewport has no travel: it reads 0 and setting it changes nothing.
class ScrollView : public Component, public DragStartHandler, public DragHandler, public DragEndHandler {
public:
    Ref<Object> content;
    Ref<Object> viewport;  // empty: this object
    bool horizontal = true;
    bool vertical = true;

    float horizontalNormalizedPosition() const { return normalized(0); }
    void setHorizontalNormalizedPosition(float v) { setNormalized(0, v); }
    float verticalNormalizedPosition() const { return normalized(1); }
    void setVerticalNormalizedPosition(float v) { setNormalized(1, v); }

    void onDragStart(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    bool isDragging() const { return dragging_; }

private:
    Object& view() const;
    // The content's extent along one axis in the viewport's local space, and the viewport's own.
    bool extents(int axis, float& contentMin, float& contentSize, float& viewMin, float& viewSize) const;
    float normalized(int axis) const;
    void setNormalized(int axis, float v);
    void shiftContent(int axis, float viewUnits);  // moves the content along a viewport axis
    void scrollBy(int axis, float viewUnits);  // a drag step, kept inside the travel

    bool dragging_ = false;
};

}  // namespace cs
