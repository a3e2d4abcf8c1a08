#pragma once
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Motion.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace cs {

class Component;
class Engine;
class Object;

enum class LoopType { Restart, Yoyo, Incremental };

// One running tween: a target, a duration, an ease (out-quad unless set), a delay, loops and a
// completion callback, in scaled or real time. It is killed with its target, and a routine can
// wait for it (see Motion).
class Tween : public Motion {
public:
    Tween& ease(Ease e) { ease_ = e; return *this; }
    Tween& delay(float seconds) { delay_ = seconds; return *this; }
    Tween& loops(int count, LoopType type = LoopType::Restart) { loops_ = count; loopType_ = type; return *this; }
    Tween& onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
    Tween& onStart(std::function<void()> fn) { onStart_ = std::move(fn); return *this; }
    Tween& realtime(bool on = true) { realtime_ = on; return *this; }
    float duration() const { return duration_; }
    Ease easeValue() const { return ease_; }

    // Building blocks for the shorthands below and for other modules' tweens.
    Tween(const void* target, std::shared_ptr<bool> targetAlive, float duration);
    std::function<void()> capture;                     // reads start values when the tween starts
    std::function<void(float eased, float raw)> apply;  // writes the value for eased progress
    bool easeAppliesInside = false;                    // apply() eases by itself (jumps)

private:
    bool advance(float scaledDt, float realDt) override;
    bool involves(const void* target) const override { return target && target == target_; }
    void jumpToEnd() override;
    bool targetGone() const { return alive_ && !*alive_; }

    const void* target_;
    std::shared_ptr<bool> alive_;
    float duration_;
    float delay_ = 0;
    double elapsed_ = 0;  // since the tween was added, delay included
    int loops_ = 1;
    int loopDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool realtime_ = false;
    bool started_ = false;
    std::function<void()> onComplete_, onStart_;
};

namespace tween {

// The engine whose tweens move a scene object or a component: the one that runs its scene.
Engine& engineOf(const Object& o);
Engine& engineOf(const Component& c);

// Adds a tween without a value of its own to an engine.
Tween& make(Engine& engine, const void* target, std::shared_ptr<bool> alive, float duration);

// The one shape of every property tween: from the value read when the tween starts (after its
// delay) to `end`. read() gives the value and write(value) sets it; the tween dies with `alive`
// and is killed by `target`.
template <class Value, class Read, class Write>
Tween& to(Engine& engine, const void* target, std::shared_ptr<bool> alive, Read read, Write write, Value end,
          float duration) {
    auto start = std::make_shared<Value>();
    Tween& t = make(engine, target, std::move(alive), duration);
    t.capture = [start, read] { *start = read(); };
    t.apply = [start, end, write](float e, float) { write(lerp(*start, end, e)); };
    return t;
}

// The same on a property of a scene object or component, which is the target: read(owner) and
// write(owner, value), either of them may be a member function.
template <class Owner, class Value, class Read, class Write>
Tween& property(Owner& owner, Read read, Write write, Value end, float duration) {
    Owner* p = &owner;
    return to(
        engineOf(owner), p, owner.token(), [p, read] { return std::invoke(read, *p); },
        [p, write](Value v) { std::invoke(write, *p, v); }, end, duration);
}

// A property that is a plain field of the owner.
template <class Owner, class Value>
Tween& field(Owner& owner, Value Owner::*member, Value end, float duration) {
    return property(owner, member, [member](Owner& o, Value v) { o.*member = v; }, end, duration);
}

Tween& move(Object& o, Vec3 worldTo, float duration);      // world position
Tween& moveX(Object& o, float worldX, float duration);     // world x alone
Tween& localMove(Object& o, Vec3 localTo, float duration);
Tween& anchorMove(Object& o, Vec2 anchoredTo, float duration);
Tween& scale(Object& o, Vec3 to, float duration);          // local scale
Tween& rotate(Object& o, float worldDegrees, float duration);
// Jumps to a world position: x and z move steadily, y rises and falls `count` times by `power`.
Tween& jump(Object& o, Vec3 worldTo, float power, int count, float duration);
// Shakes the local scale around its start value and settles back there.
Tween& shakeScale(Object& o, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                  bool fadeOut = true);
// Shakes the rotation about the screen axis around its start value and settles back there.
Tween& shakeRotation(Object& o, float duration, float strengthDegrees, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
// Runs fn after a delay, as a tween (it can be killed with its target).
Tween& delayedCall(Engine& engine, float seconds, std::function<void()> fn, const void* target = nullptr,
                   std::shared_ptr<bool> alive = nullptr);

int kill(Object& o, bool complete = false);

}  // namespace tween
}  // namespace cs
