#include "engine/fx/Animator.h"

#include "engine/runtime/Engine.h"

namespace cs {

int Animator::integer(const std::string& name) const {
    auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

void Animator::play(const std::string& state) {
    state_ = state;
    stateTime_ = 0;
}

void Animator::onUpdate() {
    // The engine only updates enabled components on active objects: that is the freeze.
    const Time& t = engine().time();
    float dt = realTime ? t.realDelta : t.delta;
    stateTime_ += dt;
    if (driver) {
        auto drive = driver;  // a copy: the driver may replace itself
        drive(*this, dt);
    }
}

}  // namespace cs
