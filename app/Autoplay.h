#pragma once
#include <string>

#include "engine/headless/TestWorld.h"
#include "engine/runtime/Engine.h"

namespace cs::app {

// Plays the game as a player would: it looks at what is on screen and taps visible buttons
// through the pointer, never by calling handlers.
class Autoplay {
public:
    explicit Autoplay(Engine& engine) : engine_(engine) {}
    void beforeFrame();  // may queue pointer input for this frame

private:
    bool tapIfShown(const std::string& objectName);
    void tapAt(Vec2 screen);

    Engine& engine_;
    int cooldown_ = 0;      // frames to wait before the next action
    int releaseIn_ = -1;    // frames until the pending tap is released
    Vec2 pressedAt_{};
};

}  // namespace cs::app
