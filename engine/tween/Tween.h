#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace cs {

class Object;

enum class LoopType { Restart, Yoyo, Incremental };

// One running tween: a target, a duration, an ease (out-quad unless set), a delay, loops and a
// completion callback, in scaled or real time. It is killed with its target.
class Tween {
public:
    Tween& ease(Ease e) { ease_ = e; return *this; }
    Tween& delay(float seconds) { delay_ = seconds; return *this; }
    Tween& loops(int count, LoopType type = LoopType::Restart) { loops_ = count; loopType_ = type; return *this; }
    Tween& onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
    Tween& onStart(std::function<void()> fn) { onStart_ = std::move(fn); return *this; }
    Tween& realtime(bool on = true) { realtime_ = on; return *this; }
    void kill() { killed_ = true; }
    bool active() const { return !killed_ && !completed_; }
    float duration() const { return duration_; }
    Ease easeValue() const { return ease_; }

    // Building blocks for the shorthands below and for other modules' tweens.
    Tween(const void* target, std::shared_ptr<bool> targetAlive, float duration);
    std::function<void()> capture;                     // reads start values when the tween starts
    std::function<void(float eased, float raw)> apply;  // writes the value for eased progress
    bool easeAppliesInside = false;                    // apply() eases by itself (jumps)

private:
    friend class TweenManager;
    bool advance(float dt);  // false when finished
    const void* target_;
    std::shared_ptr<bool> alive_;
    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    int loopDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool realtime_ = false;
    bool started_ = false;
    bool killed_ = false;
    bool completed_ = false;
    std::function<void()> onComplete_, onStart_;
};

class TweenManager {
public:
    Tween& add(std::shared_ptr<Tween> t);
    void update(float scaledDt, float realDt);
    // Kills every tween of this target (optionally jumping to their end values first).
    int kill(const void* target, bool complete = false);
    int countFor(const void* target) const;
    size_t running() const { return tweens_.size(); }

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
};

namespace tween {

// Generic float tween on anything with a life token.
Tween& to(const void* target, std::shared_ptr<bool> alive, std::function<float()> get,
          std::function<void(float)> set, float end, float duration);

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
Tween& delayedCall(float seconds, std::function<void()> fn, const void* target = nullptr,
                   std::shared_ptr<bool> alive = nullptr);

int kill(Object& o, bool complete = false);

}  // namespace tween
}  // namespace cs
