#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"

namespace cs {

Tween::Tween(const void* target, std::shared_ptr<bool> targetAlive, float duration)
    : target_(target), alive_(std::move(targetAlive)), duration_(std::max(0.f, duration)) {}

bool Tween::advance(float dt) {
    if (killed_) return false;
    if (alive_ && !*alive_) return false;  // the target is gone: the tween dies silently
    elapsed_ += dt;
    if (elapsed_ + 1e-6f < delay_) return true;
    if (!started_) {
        started_ = true;
        if (capture) capture();
        if (onStart_) onStart_();
        if (killed_ || (alive_ && !*alive_)) return false;
    }
    float local = elapsed_ - delay_;
    bool infinite = loops_ < 0;
    for (;;) {
        float t = duration_ > 0 ? local / duration_ : 1.f;
        if (t < 1.f - 1e-6f) {
            float raw = (loopType_ == LoopType::Yoyo && loopDone_ % 2 == 1) ? 1 - t : t;
            if (apply) apply(easeAppliesInside ? raw : evaluate(ease_, raw), raw);
            return true;
        }
        // One loop done.
        float raw = (loopType_ == LoopType::Yoyo && loopDone_ % 2 == 1) ? 0.f : 1.f;
        if (apply) apply(easeAppliesInside ? raw : evaluate(ease_, raw), raw);
        loopDone_++;
        if (!infinite && loopDone_ >= std::max(1, loops_)) {
            completed_ = true;
            if (onComplete_) onComplete_();
            return false;
        }
        elapsed_ -= duration_;
        local -= duration_;
        if (loopType_ == LoopType::Incremental && capture) capture();
        if (duration_ <= 0) return true;
    }
}

Tween& TweenManager::add(std::shared_ptr<Tween> t) {
    tweens_.push_back(std::move(t));
    return *tweens_.back();
}

void TweenManager::update(float scaledDt, float realDt) {
    // Tweens added by callbacks during this update start in the next one.
    auto current = tweens_;
    for (auto& t : current) {
        if (!t->advance(t->realtime_ ? realDt : scaledDt)) t->killed_ = true;
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->killed_ || t->completed_; }),
                  tweens_.end());
}

int TweenManager::kill(const void* target, bool complete) {
    int n = 0;
    for (auto& t : tweens_) {
        if (t->target_ != target || t->killed_ || t->completed_) continue;
        if (complete && t->apply) {
            if (!t->started_ && t->capture) t->capture();
            t->apply(1.f, 1.f);
        }
        t->killed_ = true;
        ++n;
    }
    return n;
}

int TweenManager::countFor(const void* target) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [&](auto& t) { return t->target_ == target && t->active(); }));
}

namespace tween {

namespace {
TweenManager& mgr() { return Engine::current().tweens(); }

Tween& make(Object& o, float duration) {
    return mgr().add(std::make_shared<Tween>(&o, o.token(), duration));
}

// Shake offsets: `vibrato` random kicks per second, alternating direction, optionally fading out.
struct ShakePath {
    std::vector<Vec3> points;  // offsets at evenly spaced moments, ending at zero
    Vec3 at(float t) const {
        if (points.size() < 2) return {};
        float f = std::clamp(t, 0.f, 1.f) * static_cast<float>(points.size() - 1);
        size_t i = std::min(points.size() - 2, static_cast<size_t>(f));
        return lerp(points[i], points[i + 1], f - static_cast<float>(i));
    }
};

ShakePath makeShake(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    Random& rnd = Engine::current().effectsRandom();
    int steps = std::max(2, static_cast<int>(std::ceil(std::max(1, vibrato) * std::max(duration, 0.01f))));
    ShakePath path;
    path.points.push_back({});
    float angle = rnd.range(0.f, 360.f);
    for (int i = 0; i < steps; ++i) {
        float k = fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(steps) : 1.f;
        angle += 180.f + rnd.range(-randomness, randomness);
        float a = deg2rad(angle);
        float dir = (i % 2 == 0) ? 1.f : -1.f;
        path.points.push_back({std::cos(a) * strength.x * k, std::sin(a) * strength.y * k,
                               dir * strength.z * k * std::fabs(std::sin(a))});
    }
    path.points.push_back({});
    return path;
}
}  // namespace

Tween& to(const void* target, std::shared_ptr<bool> alive, std::function<float()> get, std::function<void(float)> set,
          float end, float duration) {
    auto t = std::make_shared<Tween>(target, std::move(alive), duration);
    auto start = std::make_shared<float>(0.f);
    t->capture = [start, get] { *start = get(); };
    t->apply = [start, set, end](float e, float) { set(lerp(*start, end, e)); };
    return mgr().add(std::move(t));
}

Tween& move(Object& o, Vec3 worldTo, float duration) {
    Tween& t = make(o, duration);
    auto start = std::make_shared<Vec3>();
    Object* p = &o;
    t.capture = [p, start] { *start = p->position(); };
    t.apply = [p, start, worldTo](float e, float) { p->setPosition(lerp(*start, worldTo, e)); };
    return t;
}

Tween& moveX(Object& o, float worldX, float duration) {
    Tween& t = make(o, duration);
    auto start = std::make_shared<float>();
    Object* p = &o;
    t.capture = [p, start] { *start = p->position().x; };
    t.apply = [p, start, worldX](float e, float) {
        Vec3 w = p->position();
        w.x = lerp(*start, worldX, e);
        p->setPosition(w);
    };
    return t;
}

Tween& localMove(Object& o, Vec3 localTo, float duration) {
    Tween& t = make(o, duration);
    auto start = std::make_shared<Vec3>();
    Object* p = &o;
    t.capture = [p, start] { *start = p->localPosition(); };
    t.apply = [p, start, localTo](float e, float) { p->setLocalPosition(lerp(*start, localTo, e)); };
    return t;
}

Tween& anchorMove(Object& o, Vec2 anchoredTo, float duration) {
    Tween& t = make(o, duration);
    auto start = std::make_shared<Vec2>();
    Object* p = &o;
    t.capture = [p, start] { *start = p->anchoredPosition(); };
    t.apply = [p, start, anchoredTo](float e, float) {
        p->setAnchoredPosition({lerp(start->x, anchoredTo.x, e), lerp(start->y, anchoredTo.y, e)});
    };
    return t;
}

Tween& scale(Object& o, Vec3 to, float duration) {
    Tween& t = make(o, duration);
    auto start = std::make_shared<Vec3>();
    Object* p = &o;
    t.capture = [p, start] { *start = p->localScale(); };
    t.apply = [p, start, to](float e, float) { p->setLocalScale(lerp(*start, to, e)); };
    return t;
}

Tween& rotate(Object& o, float worldDegrees, float duration) {
    Tween& t = make(o, duration);
    auto start = std::make_shared<float>();
    Object* p = &o;
    t.capture = [p, start] { *start = p->rotation(); };
    t.apply = [p, start, worldDegrees](float e, float) { p->setRotation(lerp(*start, worldDegrees, e)); };
    return t;
}

Tween& jump(Object& o, Vec3 worldTo, float power, int count, float duration) {
    Tween& t = make(o, duration);
    auto start = std::make_shared<Vec3>();
    Object* p = &o;
    int jumps = std::max(1, count);
    t.capture = [p, start] { *start = p->position(); };
    // The ease shapes the steady x/z travel; each jump rises with out-quad and falls with in-quad.
    t.easeAppliesInside = true;
    Tween* self = &t;
    t.apply = [p, start, worldTo, power, jumps, self](float, float raw) {
        float e = evaluate(self->easeValue(), raw);
        Vec3 base = lerp(*start, worldTo, e);
        float f = raw * static_cast<float>(jumps);
        float local = f - std::floor(f);
        if (raw >= 1.f) local = 0;
        float hop = local < 0.5f ? evaluate(Ease::OutQuad, local * 2) : 1 - evaluate(Ease::InQuad, (local - 0.5f) * 2);
        base.y += power * hop;
        p->setPosition(base);
    };
    return t;
}

Tween& shakeScale(Object& o, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    Tween& t = make(o, duration);
    t.ease(Ease::Linear);
    auto start = std::make_shared<Vec3>();
    auto path = std::make_shared<ShakePath>();
    Object* p = &o;
    t.capture = [p, start, path, duration, strength, vibrato, randomness, fadeOut] {
        *start = p->localScale();
        *path = makeShake(duration, strength, vibrato, randomness, fadeOut);
    };
    t.apply = [p, start, path](float e, float) {
        Vec3 off = path->at(e);
        p->setLocalScale(*start + off);
    };
    return t;
}

Tween& shakeRotation(Object& o, float duration, float strengthDegrees, int vibrato, float randomness, bool fadeOut) {
    Tween& t = make(o, duration);
    t.ease(Ease::Linear);
    auto start = std::make_shared<float>();
    auto path = std::make_shared<ShakePath>();
    Object* p = &o;
    t.capture = [p, start, path, duration, strengthDegrees, vibrato, randomness, fadeOut] {
        *start = p->localRotation();
        *path = makeShake(duration, {strengthDegrees, strengthDegrees, 0}, vibrato, randomness, fadeOut);
    };
    t.apply = [p, start, path](float e, float) { p->setLocalRotation(*start + path->at(e).x); };
    return t;
}

Tween& delayedCall(float seconds, std::function<void()> fn, const void* target, std::shared_ptr<bool> alive) {
    auto t = std::make_shared<Tween>(target, std::move(alive), seconds);
    t->ease(Ease::Linear);
    t->onComplete(std::move(fn));
    return mgr().add(std::move(t));
}

int kill(Object& o, bool complete) { return mgr().kill(&o, complete); }

}  // namespace tween
}  // namespace cs
