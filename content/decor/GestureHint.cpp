#include "content/decor/GestureHint.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"
#include "game/tools/DryerDrag.h"
#include "game/tools/Injection.h"
#include "game/tools/ToolController.h"

namespace cs::content {

namespace {

float smooth(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

Vec3 mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// The fingertip of the hand picture (44, 26 of its 120 x 160), from the picture's centre, as a
// share of its size (y up).
constexpr float kTipX = (44.f - 60.f) / 120.f, kTipY = (80.f - 26.f) / 160.f;
// Pressed in, the hand shrinks a little towards its fingertip.
constexpr float kPressedScale = 0.86f;

}  // namespace

GestureHint::Pose GestureHint::poseAt(float t, Vec3 grip, Vec3 centre, Vec2 half) {
    // The zig-zag over the case: in at the upper left, then across and down, stroke by stroke.
    const Vec3 stroke[kLegs] = {
        centre + Vec3{-0.5f * half.x, 0.5f * half.y, 0}, centre + Vec3{0.5f * half.x, 0.3f * half.y, 0},
        centre + Vec3{-0.5f * half.x, 0.05f * half.y, 0}, centre + Vec3{0.5f * half.x, -0.2f * half.y, 0},
        centre + Vec3{-0.3f * half.x, -0.45f * half.y, 0}};
    const Vec3 approach = grip + Vec3{0.25f, -0.3f, 0};  // from below right of the tool
    t = std::fmod(std::max(t, 0.f), kRound);
    if (t < kArrive) return {mix(approach, grip, smooth(t / kArrive)), 0, smooth(t / kArrive)};
    t -= kArrive;
    if (t < kPress) return {grip, smooth(t / kPress), 1};
    t -= kPress;
    if (t < kLeg * kLegs) {
        const int leg = std::min(kLegs - 1, static_cast<int>(t / kLeg));
        const Vec3 from = leg == 0 ? grip : stroke[leg - 1];
        return {mix(from, stroke[leg], smooth(t / kLeg - static_cast<float>(leg))), 1, 1};
    }
    t -= kLeg * kLegs;
    if (t < kLift) return {stroke[kLegs - 1], 1 - smooth(t / kLift), 1 - smooth(t / kLift)};
    return {stroke[kLegs - 1], 0, 0};
}

GestureHint::Pose GestureHint::dropPoseAt(float t, Vec3 grip, Vec3 centre) {
    const Vec3 approach = grip + Vec3{0.25f, -0.3f, 0};
    t = std::fmod(std::max(t, 0.f), kDropRound);
    if (t < kArrive) return {mix(approach, grip, smooth(t / kArrive)), 0, smooth(t / kArrive)};
    t -= kArrive;
    if (t < kPress) return {grip, smooth(t / kPress), 1};
    t -= kPress;
    if (t < 2 * kLeg) return {mix(grip, centre, smooth(t / (2 * kLeg))), 1, 1};
    t -= 2 * kLeg;
    if (t < kLift) return {centre, 1 - smooth(t / kLift), 1 - smooth(t / kLift)};
    return {centre, 0, 0};
}

GestureHint::Pose GestureHint::tapPoseAt(float t, Vec3 button) {
    const Vec3 approach = button + Vec3{0.25f, -0.3f, 0};
    t = std::fmod(std::max(t, 0.f), kTapRound);
    if (t < kArrive) return {mix(approach, button, smooth(t / kArrive)), 0, smooth(t / kArrive)};
    t -= kArrive;
    if (t < 2 * kTap) {
        // Down and up again, twice.
        const float k = std::fmod(t, kTap) / kTap;
        return {button, std::sin(k * 3.14159265f), 1};
    }
    t -= 2 * kTap;
    if (t < kLift) return {button, 0, 1 - smooth(t / kLift)};
    return {button, 0, 0};
}

Vec3 GestureHint::fingertip() const {
    const Rect hand = object().localRect();
    return object().localToWorld({hand.x + hand.w / 2 + kTipX * hand.w, hand.y + hand.h / 2 + kTipY * hand.h, 0});
}

void GestureHint::onEnable() {
    t_ = 0;
    away_ = kBackAfter;
    if (FadeGroup* fade = object().get<FadeGroup>()) fade->alpha = 0;
}

// The target, when the player could use it now: shown, and a tool that has been handed over.
Object* GestureHint::readyTarget() const {
    Object* t = target.get();
    if (kind == Kind::None || !t || !t->visibleInTree()) return nullptr;
    if (const ToolController* tc = t->get<ToolController>(); tc && (!tc->isDraggable || tc->isOnLockPosition)) return nullptr;
    if (const DryerDrag* d = t->get<DryerDrag>(); d && !d->is_draggable) return nullptr;
    if (const Injection* i = t->get<Injection>(); i && !i->is_draggable) return nullptr;
    return t;
}

void GestureHint::onUpdate() {
    FadeGroup* fade = object().get<FadeGroup>();
    Object* parent = object().parent();
    Object* tool = readyTarget();
    if (!fade || !parent) return;
    const float dt = engine().time().delta;
    // The player is at it: the hand steps aside and waits until a moment after the release.
    if (engine().input().pointerHeld()) away_ = 0;
    else away_ += dt;
    if (kind == Kind::Drag && !over) tool = nullptr;
    if (!tool || away_ < kBackAfter || tool != lastTarget_) {
        fade->alpha = std::max(0.f, fade->alpha - dt * 6);
        t_ = 0;
        lastTarget_ = tool;
        shown_ = nullptr;
        return;
    }
    shown_ = tool;
    t_ += dt;

    Pose pose{};
    if (kind == Kind::Tap) {
        pose = tapPoseAt(t_, tool->position());
    } else {
        const Rect body = over->localRect();
        const Vec3 centre = over->localToWorld({body.x + body.w / 2, body.y + body.h / 2, 0});
        const Vec3 right = over->localToWorld({body.x + body.w, body.y + body.h / 2, 0});
        const Vec3 top = over->localToWorld({body.x + body.w / 2, body.y + body.h, 0});
        const Vec2 half{std::abs(right.x - centre.x), std::abs(top.y - centre.y)};
        pose = strokes ? poseAt(t_, tool->position(), centre, half) : dropPoseAt(t_, tool->position(), centre);
    }

    // The picture is placed so that its fingertip is at the pose's point.
    const float scale = 1 - (1 - kPressedScale) * pose.pressed;
    object().setLocalScale({scale, scale, 1});
    const Vec3 tipLocal = parent->worldToLocal(pose.tip);
    const Vec3 tipNow = parent->worldToLocal(fingertip());
    object().setLocalPosition(object().localPosition() + Vec3{tipLocal.x - tipNow.x, tipLocal.y - tipNow.y, 0});
    fade->alpha = pose.opacity;
}

}  // namespace cs::content
