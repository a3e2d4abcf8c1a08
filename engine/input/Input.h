#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace cs {

// One pointer (mouse or a single finger) in screen pixels of the game's viewport,
// origin at the lower-left corner, y up. Its position is kept when no finger is down.
// And the back key (Escape on the desktop, a phone's back button), which the event system
// hands to the back handlers (see BackKey.h).
class Input {
public:
    enum class EventKind { Down, Move, Up, Back };
    struct Event {
        EventKind kind;
        Vec2 position;
    };

    // Backends queue raw events; beginFrame applies them.
    void pointerDown(Vec2 p) { queued_.push_back({EventKind::Down, p}); }
    void pointerMove(Vec2 p) { queued_.push_back({EventKind::Move, p}); }
    void pointerUp(Vec2 p) { queued_.push_back({EventKind::Up, p}); }
    void pressBack() { queued_.push_back({EventKind::Back, position_}); }
    void queue(const Event& e) { queued_.push_back(e); }  // a recorded event, as it came
    void beginFrame();

    Vec2 pointerPosition() const { return position_; }
    bool pointerHeld() const { return down_; }
    bool pointerPressed() const { return pressedThisFrame_; }
    bool pointerReleased() const { return releasedThisFrame_; }
    bool backPressed() const { return backThisFrame_; }
    Vec2 frameDelta() const { return frameDelta_; }
    // The events applied this frame, in order (the user-interface event system reads them).
    const std::vector<Event>& frameEvents() const { return frame_; }

    bool multiTouch = true;

private:
    std::vector<Event> queued_, frame_;
    Vec2 position_{};
    Vec2 frameDelta_{};
    bool down_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false, backThisFrame_ = false;
};

}  // namespace cs
