#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphics.h"
#include "game/tools/CanvasGesture.h"

namespace cs {

// A user-interface element that the player carries with a finger (a sticker of an add-on grid,
// the glitter bottle): a press takes it out of its slot into the carrying layer, each movement
// moves it as far as the finger went, and it goes back to its slot when let go. It knows the
// area its work counts in (a drop, a pour): an open rectangle bounded by four scene objects.
class CanvasCarry : public Component, public CanvasGesture {
public:
    bool is_draggable = false;          // while false it does not move; read at creation too
    bool is_allowed_to_return = false;  // while false a release leaves it where it was let go
    Ref<Canvas> canvas;                 // its scale turns finger movement into canvas units
    Ref<Object> temp_Parent;            // where it is carried
    Ref<Object> max_x, min_x, max_y, min_y;

    void onCreate() override;

protected:
    // Out of the slot into the carrying layer, with the pick-up sound.
    void pickUp();
    // As far as the finger went; meanwhile the element under it takes the pointer.
    void follow(const PointerEvent& e);
    void stopFollowing();
    // Back into its slot.
    void goHome();
    // Inside the area, edges excluded; an area with a bound missing holds nothing (logged once).
    bool insideArea() const;

private:
    Ref<Object> parentObj;  // the slot
    Ref<Object> rect_transform;
    Ref<FadeGroup> canvas_group;
    mutable bool warnedNoArea_ = false;
};

}  // namespace cs
