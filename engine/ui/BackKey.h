#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace cs {

class Engine;

// The back key (Escape on the desktop, a phone's back button) goes to what the player sees on
// top first: canvases from the last drawn down, in each canvas the objects from the topmost
// (a later sibling before an earlier one, children before their parent), then the objects
// outside any canvas. Only live components on active objects hear it, and none under a
// FadeGroup that is not interactable. The first handler that returns true takes the key; a key
// nobody takes does nothing.
class BackHandler {
public:
    virtual ~BackHandler() = default;
    virtual bool onBack() = 0;
};

// Binds the back key to a callback, for scene builders that wire a panel's back key to an
// operation of another component. The callback says whether it took the key.
class BackKeyCallback : public Component, public BackHandler {
public:
    std::function<bool()> answer;
    bool onBack() override { return answer && answer(); }
};

// Hands one press of the back key to the handlers in the order above. Returns whether one took it.
bool routeBackKey(Engine& engine);

}  // namespace cs
