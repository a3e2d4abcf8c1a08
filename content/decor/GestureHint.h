#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace cs {
class PaintScene;
}

namespace cs::content {

// The hint hand of a decorating step that is a drag: it comes to the step's tool, presses on
// it, drags over the case in a zig-zag, lifts and comes round again. While the player holds
// the pointer it steps aside, and it comes back a moment after the player lets go. The scene
// shows and hides it (its object); the hand picks the tool of the step the scene is in.
class GestureHint : public Component {
public:
    Ref<PaintScene> scene;
    std::vector<Ref<Object>> tools;  // by step (the scene's ticked boxes); none: no drag in that step
    Ref<Object> over;                // the case the tool is dragged over

    void onEnable() override;
    void onUpdate() override;

    // The round, in seconds: coming in, the press, the drag over the case, the lift, a rest.
    static constexpr float kArrive = 0.3f, kPress = 0.2f, kLeg = 0.5f, kLift = 0.3f, kRest = 0.6f;
    static constexpr int kLegs = 5;  // onto the case, then four strokes across it
    static constexpr float kRound = kArrive + kPress + kLeg * kLegs + kLift + kRest;
    static constexpr float kBackAfter = 1.2f;  // after the player lets go

    // Where the fingertip is at time t of a round, from the tool's grip and the case's centre
    // and half sizes (world units); and how far pressed in (0 up, 1 down) and how opaque.
    struct Pose {
        Vec3 tip;
        float pressed, opacity;
    };
    static Pose poseAt(float t, Vec3 grip, Vec3 caseCentre, Vec2 caseHalf);
    // Where the hand's fingertip is now (world).
    Vec3 fingertip() const;

private:
    Object* currentTool() const;
    float t_ = 0;
    Object* lastTool_ = nullptr;  // a new step's tool starts a new round
    float away_ = 0;  // time since the player let go; while held, the hand is away
};

}  // namespace cs::content
