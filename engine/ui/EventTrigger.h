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
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;
    std::vector<Callback> onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(PointerEventData& e) override { run(onPointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { run(onPointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { run(onPointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { run(onBeginDrag, e); }
    void OnDrag(PointerEventData& e) override { run(onDrag, e); }
    void OnEndDrag(PointerEventData& e) override { run(onEndDrag, e); }

private:
    static void run(const std::vector<Callback>& list, PointerEventData& e) {
        std::vector<Callback> calls = list;  // a callback may add more
        for (auto& fn : calls)
            if (fn) fn(e);
    }
};

}  // namespace cs
