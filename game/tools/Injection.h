#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Graphics.h"
#include "game/tools/CanvasGesture.h"

namespace cs {

class FillUp;

// The syringe of the fill-up mode. The player drags it over the case; a cell it touches takes
// the chosen colour, and while the syringe stays on it the cell fills, one hundredth per physics
// step, with the plunger pushing and drops falling. A cell nine-tenths full is completed, its
// collider switched off and reported to the scene once. Released, the syringe goes back to where
// it was picked up.
//
// A cell is an object tagged "fillUp" with a 2D trigger box; its first child is the filled image.
// The box is the cell's touch area, a finger wide and larger than the shape drawn, so the boxes
// of neighbouring cells overlap. Where the needle touches more than one, only the cell whose
// shape is nearest to the needle takes the colour and fills.
class Injection : public Component, public CanvasGesture {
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
    void onDrag(PointerEvent& e) override;
    void onDragEnd(PointerEvent&) override {}
    void onRelease(PointerEvent& e) override;

    void onOverlapBegin(Object& other) override;
    void onOverlapStay(Object& other) override;
    void onOverlapEnd(Object& other) override;

    // The cell the needle fills now (or last filled): of the cells it touches, the one whose
    // shape is nearest.
    Object* filling() const { return target_.get(); }

private:
    static Image* fillOf(Object& cell);
    void pause();
    // Whether `cell` is the nearest touched cell; a cell that becomes the one filled takes the
    // colour chosen now.
    bool aimAt(Object& cell);
    Vec3 needle() const;
    Ref<Object> rectTransform;
    Ref<Object> target_;
};

}  // namespace cs
