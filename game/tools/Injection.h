#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/PointerEvents.h"

namespace cs {

class FillUp;

// The syringe of the fill-up mode. The player drags it over the case; a cell it touches takes
// the chosen colour, and while the syringe stays on it the cell fills, one hundredth per physics
// step, with the plunger pushing and drops falling. A cell nine-tenths full is completed, its
// collider switched off and reported to the scene once. Released, the syringe goes back to where
// it was picked up.
//
// A cell is an object tagged "fillUp" with a 2D trigger box; its first child is the filled image.
class Injection : public Component,
                  public PressHandler,
                  public DragStartHandler,
                  public DragHandler,
                  public DragEndHandler,
                  public ReleaseHandler {
public:
    static constexpr const char* kCellTag = "fillUp";
    static constexpr float kFillPerStep = 0.01f;
    static constexpr float kCompleteAt = 0.9f;

    Ref<FillUp> _script;
    Ref<Canvas> canvas;
    Ref<Object> startRectTransform;  // the syringe's place at the last press
    Ref<ParticleSystem> par;
    bool is_draggable = false;

    void onCreate() override;

    void onPress(PointerEvent& e) override;
    void onDragStart(PointerEvent&) override {}
    void onDrag(PointerEvent& e) override;
    void onDragEnd(PointerEvent&) override {}
    void onRelease(PointerEvent& e) override;

    void onOverlapBegin(Object& other) override;
    void onOverlapStay(Object& other) override;
    void onOverlapEnd(Object& other) override;

private:
    static Image* fillOf(Object& cell);
    void pause();
    Ref<Object> rectTransform;
};

}  // namespace cs
