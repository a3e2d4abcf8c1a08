/*
 * Turns the events queued since the last frame into pointer and back-key state that holds until
 * beginFrame runs again.
 */
#include "engine/input/Input.h"

namespace cs {

void Input::beginFrame() {
    frame_.swap(queued_);
    queued_.clear();
    pressedThisFrame_ = releasedThisFrame_ = backThisFrame_ = false;
    Vec2 start = position_;
    for (const Event& e : frame_) {
        if (e.kind == EventKind::Back) {
            backThisFrame_ = true;
            continue;  // not a pointer event: the pointer stays where it is
        }
        position_ = e.position;
        if (e.kind == EventKind::Down) {
            down_ = true;
            pressedThisFrame_ = true;
        } else if (e.kind == EventKind::Up) {
            // A press and release queued for the same frame set both flags but leave down_ false.
            down_ = false;
            releasedThisFrame_ = true;
        }
    }
    frameDelta_ = position_ - start;
}

}  // namespace cs
