#pragma once
#include "game/tools/CanvasCarry.h"

namespace cs {

// A sticker or key-chain in an add-on grid: the player drags it out and drops it on the case,
// which places a decoration there; the entry itself goes back to its slot.
class CanvasDrag : public CanvasCarry {
public:
    bool isKeyChain = false;
    Ref<Object> CloneTarget;
    Ref<Object> stickersLayer;  // replaced at start by the layer of a scene that chooses its case

    void onStart() override;

    void onPress(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void onRelease(PointerEvent& e) override;

private:
    void placeDecoration();
};

}  // namespace cs
