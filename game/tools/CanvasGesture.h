#pragma once
#include "engine/ui/PointerEvents.h"

namespace cs {

// The pointer events of a tool on the canvas that a finger carries about: pressed, dragged,
// let go. The start of a drag means nothing to these tools.
class CanvasGesture : public PressHandler,
                      public DragStartHandler,
                      public DragHandler,
                      public DragEndHandler,
                      public ReleaseHandler {
public:
    void onDragStart(PointerEvent&) override {}
};

}  // namespace cs
