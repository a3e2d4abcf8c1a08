#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace cs {

// Binds callbacks to an element's pointer events, for scene builders that wire an element to
// operations of another component (a handle's drag to "resize"). Like any component that
// implements all the handler interfaces, it takes every kind of pointer event of its element:
// none bubbles past it to a parent.
class PointerCallbacks : public Component,
                     public PressHandler,
                     public ReleaseHandler,
                     public TapHandler,
                     public DragStartHandler,
                     public DragHandler,
                     public DragEndHandler {
public:
    using Callback = std::function<void(PointerEvent&)>;
    std::vector<Callback> onPressed, onReleased, onTapped, onDragStarted, onDragged, onDragEnded;

    void onPress(PointerEvent& e) override { run(onPressed, e); }
    void onRelease(PointerEvent& e) override { run(onReleased, e); }
    void onTap(PointerEvent& e) override { run(onTapped, e); }
    void onDragStart(PointerEvent& e) override { run(onDragStarted, e); }
    void onDrag(PointerEvent& e) override { run(onDragged, e); }
    void onDragEnd(PointerEvent& e) override { run(onDragEnded, e); }

private:
    static void run(const std::vector<Callback>& list, PointerEvent& e) {
        std::vector<Callback> calls = list;  // a callback may add more
        for (auto& fn : calls)
            if (fn) fn(e);
    }
};

}  // namespace cs
