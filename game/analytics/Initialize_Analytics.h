#pragma once
#include "engine/core/Component.h"

namespace cs {

// Starts the usage recorder: checks its parts when its scene starts and switches collection on
// once they are there. It sits on the object the privacy acceptance wakes, so nothing is
// collected before the player has accepted.
class Initialize_Analytics : public Component {
public:
    void onStart() override;
};

}  // namespace cs
