#pragma once

namespace cs {

class Engine;

// Routes the frame's pointer events to user-interface elements and to world colliders.
class EventSystem {
public:
    void process(Engine& engine);
};

}  // namespace cs
