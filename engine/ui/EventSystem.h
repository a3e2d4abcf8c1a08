#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace cs {

class Engine;
class Object;

// Routes the frame's pointer events to user-interface elements and to world colliders, and the
// back key to the back handlers (BackKey.h), each in the order the events came. One pointer is
// tracked.
//
// A press is ray-cast against the canvases first (see raycastUI). For each kind of handler the
// receiver is the first object, from the element that was hit up through its parents, with an
// enabled component implementing that interface; the receivers are fixed at the press:
//   - down: onPress at once;
//   - drag: once the pointer has moved more than dragThreshold pixels from the press,
//     onDragStart and onDrag, then onDrag for every further movement;
//   - up: onRelease on release. When a drag starts on another object than the up receiver,
//     the up receiver gets its onRelease then and nothing later (a button inside a scroll view
//     lets go of its pressed look when the view starts to scroll);
//   - click: onTap on release if the click receiver under the pointer is the one that
//     took the press and no drag has begun (moving without a drag receiver still clicks);
//   - end drag: onDragEnd on release, after up and click, when a drag has begun.
// A press that hits no element goes to the world: the nearest 3D collider on the camera's ray
// gets onWorldPress on all its object's components, onWorldDrag every later frame while the
// pointer stays down (while the object is active), and onWorldRelease on release wherever the pointer
// is, even if the object or its collider was switched off meanwhile (not if it was destroyed).
class EventSystem {
public:
    void process(Engine& engine);

    float dragThreshold = 5;  // viewport pixels of movement before a drag begins

    bool pointerHeld() const { return held_; }
    Object* pressedUi() const { return hit_.get(); }    // the element the current press hit
    Object* pressedWorld() const { return world_.get(); }  // the object of the current world press

private:
    void press(Engine& engine, Vec2 p);
    void move(Vec2 p);
    void release(Engine& engine, Vec2 p);
    void dragTo(Vec2 p);

    bool held_ = false;
    bool dragging_ = false;
    bool clickAllowed_ = false;
    Vec2 pressPos_{}, lastPos_{}, lastDragPos_{};
    Ref<Object> hit_, down_, up_, click_, drag_;
    Ref<Object> world_;
    bool worldPressedThisFrame_ = false;
};

}  // namespace cs
