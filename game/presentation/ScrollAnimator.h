#pragma once
#include "engine/core/Component.h"

namespace cs {

// Shows that a row of cards scrolls: it starts at 0.7 of the way and glides to the start.
class ScrollAnimator : public Component {
public:
    void onStart() override;
};

}  // namespace cs
