#pragma once
#include "engine/core/Math.h"

namespace cs {

class Object;

// What a user-interface pointer handler is told. Positions are viewport pixels (origin
// lower-left, y up). The object pointers are valid for the duration of the call only.
struct PointerEvent {
    Vec2 position;        // where the pointer is now
    // Movement since the previous event of this press. The first drag event carries the
    // movement since the press, so the drag deltas of one press add up to the whole movement.
    Vec2 delta;
    Vec2 pressPosition;   // where the pointer went down
    Object* pressed = nullptr;  // the element the ray hit at the press (before bubbling)
    Object* current = nullptr;  // the element under the pointer at this event, if any
    bool dragging = false;      // a drag has begun for this press
};

// Pointer handlers: a component implements them next to Component, e.g.
//   class Sticker : public Component, public PressHandler, public DragHandler { ... };
// The event system finds the handler by walking up from the element that was hit to the first
// object with an enabled component implementing that interface.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void onPress(PointerEvent& e) = 0;
};

class ReleaseHandler {
public:
    virtual ~ReleaseHandler() = default;
    virtual void onRelease(PointerEvent& e) = 0;
};

class TapHandler {
public:
    virtual ~TapHandler() = default;
    virtual void onTap(PointerEvent& e) = 0;
};

class DragStartHandler {
public:
    virtual ~DragStartHandler() = default;
    virtual void onDragStart(PointerEvent& e) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEvent& e) = 0;
};

class DragEndHandler {
public:
    virtual ~DragEndHandler() = default;
    virtual void onDragEnd(PointerEvent& e) = 0;
};

}  // namespace cs
