#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace cs::content {

// The hint hand: it shows the first gesture of the step the player is at, on the object the
// gesture is about. A drag comes to the tool, presses on it and drags it over the case (in a
// zig-zag for a tool that paints, straight onto the middle for a sticker that is dropped), lifts
// and comes round again; a tap comes to the button and taps it twice. While the player holds
// the pointer it steps aside, and it comes back a moment after the player lets go. The step's
// guide sets what it shows; nothing is shown while the target is hidden or not ready to use.
class GestureHint : public Component {
public:
    enum class Kind { None, Drag, Tap };
    Kind kind = Kind::None;
    bool strokes = true;  // a drag in strokes over the case; false: straight onto its middle
    Ref<Object> target;   // what the gesture starts on
    Ref<Object> over;     // the case a drag goes over

    void onEnable() override;
    void onUpdate() override;

    // The rounds, in seconds: coming in, the press, the drag over the case, the lift, a rest.
    static constexpr float kArrive = 0.3f, kPress = 0.2f, kLeg = 0.5f, kLift = 0.3f, kRest = 0.6f;
    static constexpr int kLegs = 5;  // onto the case, then four strokes across it
    static constexpr float kRound = kArrive + kPress + kLeg * kLegs + kLift + kRest;
    static constexpr float kDropRound = kArrive + kPress + 2 * kLeg + kLift + kRest;
    static constexpr float kTap = 0.35f;  // one press and release
    static constexpr float kTapRound = kArrive + 2 * kTap + kLift + kRest;
    static constexpr float kBackAfter = 1.2f;  // after the player lets go

    // Where the fingertip is at time t of a round, from the tool's grip and the case's centre
    // and half sizes (world units); and how far pressed in (0 up, 1 down) and how opaque.
    struct Pose {
        Vec3 tip;
        float pressed, opacity;
    };
    static Pose poseAt(float t, Vec3 grip, Vec3 caseCentre, Vec2 caseHalf);
    static Pose dropPoseAt(float t, Vec3 grip, Vec3 caseCentre);
    static Pose tapPoseAt(float t, Vec3 button);
    // Where the hand's fingertip is now (world).
    Vec3 fingertip() const;
    // The hand is out, showing the step's gesture.
    bool showing() const { return shown_ != nullptr; }

private:
    Object* readyTarget() const;
    float t_ = 0;
    Object* shown_ = nullptr;     // the target being shown; a new one starts a new round
    Object* lastTarget_ = nullptr;
    float away_ = 0;  // time since the player let go; while held, the hand is away
};

}  // namespace cs::content
