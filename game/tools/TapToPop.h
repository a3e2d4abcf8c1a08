#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace cs {

// One bubble of a pop-it case: the first press on it plays the pop, shows its popped look (the
// bubble's first child) and tells the pop-it scene; later presses go through it.
class tapToPop : public Component, public PressHandler {
public:
    void onPress(PointerEvent& e) override;
    bool popped() const { return popped_; }

private:
    bool popped_ = false;
};

}  // namespace cs
