#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace cs {

// One bubble of a pop-it case: the first press on it plays the pop, shows its popped look (the
// bubble's first child) and tells the pop-it scene; later presses go through it.
//
// A bubble's picture is its touch area, a finger wide and larger than the dome drawn in it, so
// the areas of neighbouring bubbles overlap. A press in an overlap pops the bubble nearest to
// the finger of those still up whose area holds it, whichever picture is on top there.
class tapToPop : public Component, public PressHandler {
public:
    void onPress(PointerEvent& e) override;
    bool popped() const { return popped_; }

    // Of the bubbles beside `bubble` (its siblings, itself included) that still take presses,
    // the one whose touch area holds the world point and whose centre is nearest to it;
    // nullptr when no area holds it.
    static tapToPop* nearestAt(const Object& bubble, Vec3 world);

private:
    void pop();
    bool popped_ = false;
};

}  // namespace cs
