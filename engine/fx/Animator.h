#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace cs {

// Integer parameters and named states for an object's animation. What the animation does is
// the driver's job: a function set by the scene builder, called every frame while the animator
// is enabled (swap a sprite by a parameter, bob a figure by stateTime() ...).
// Disabled, it freezes: its time stands still and the driver is not called.
class Animator : public Component {
public:
    std::function<void(Animator&, float dt)> driver;
    bool realTime = false;  // keep animating while the game time is paused

    void setInteger(const std::string& name, int value) { integers_[name] = value; }
    int integer(const std::string& name) const;  // 0 when never set

    // Jumps to a state and starts its time from zero (also when it is the current state).
    void play(const std::string& state);
    const std::string& currentState() const { return state_; }
    float stateTime() const { return stateTime_; }

    void onUpdate() override;

private:
    std::map<std::string, int> integers_;
    std::string state_;
    float stateTime_ = 0;
};

}  // namespace cs
