#pragma once
#include "engine/core/Math.h"

namespace cs {

class Object;

// What a user-interface pointer handler is told. Positions are viewport pixels (origin
// lower-left, y up). The object pointers are valid for the duration of the call only.
struct PointerEventData {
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
//   class Sticker : public Component, public IPointerDownHandler, public IDragHandler { ... };
// The event system finds the handler by walking up from the element that was hit to the first
// object with an enabled component implementing that interface.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace cs
