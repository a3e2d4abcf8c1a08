// The tweens of a scene object's transform, and the engine-wide shorthands.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"

namespace cs::tween {

// The scene pointer is followed unchecked, so the object must be in a scene.
Engine& engineOf(const Object& o) { return o.scene()->engine(); }
Engine& engineOf(const Component& c) { return c.engine(); }

namespace {

float worldX(const Object& o) { return o.position().x; }
// Reads the position afresh at each write, so y and z changed by something else during the tween
// are kept.
void setWorldX(Object& o, float x) {
    Vec3 w = o.position();
    w.x = x;
    o.setPosition(w);
}

// Shake offsets: `vibrato` random kicks per second, alternating direction, optionally fading out.
struct ShakePath {
    std::vector<Vec3> points;  // offsets at evenly spaced moments, ending at zero
    // With 5 points, t = 0.6 gives f = 2.4: 0.4 of the way from point 2 to point 3. Capping i at
    // size - 2 lets t = 1 land on the last point without reading past it.
    Vec3 at(float t) const {
        if (points.size() < 2) return {};
        float f = std::clamp(t, 0.f, 1.f) * static_cast<float>(points.size() - 1);
        size_t i = std::min(points.size() - 2, static_cast<size_t>(f));
        return lerp(points[i], points[i + 1], f - static_cast<float>(i));
    }
};

// Draws one point per kick between two zero points. Half a second at vibrato 10 makes 5 kicks and
// so 7 points; very short or slow shakes still get 2 kicks.
ShakePath makeShake(Random& rnd, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    int steps = std::max(2, static_cast<int>(std::ceil(std::max(1, vibrato) * std::max(duration, 0.01f))));
    ShakePath path;
    path.points.push_back({});
    float angle = rnd.range(0.f, 360.f);
    for (int i = 0; i < steps; ++i) {
        // With 5 kicks the fade runs 1, 0.8, 0.6, 0.4, 0.2; the closing zero point takes it the
        // rest of the way.
        float k = fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(steps) : 1.f;
        // Half a turn plus a random deviation sends each kick roughly back across the start value;
        // with randomness 0 it is exactly opposite.
        angle += 180.f + rnd.range(-randomness, randomness);
        float a = deg2rad(angle);
        float dir = (i % 2 == 0) ? 1.f : -1.f;
        path.points.push_back({std::cos(a) * strength.x * k, std::sin(a) * strength.y * k,
                               dir * strength.z * k * std::fabs(std::sin(a))});
    }
    path.points.push_back({});
    return path;
}

struct ShakeSettings {
    float duration;
    Vec3 strength;
    int vibrato;
    float randomness;
    bool fadeOut;
};

// A shake around the value read when it starts: write(object, start, offset) sets it. The path
// is drawn when it starts too, so each loop shakes anew.
template <class Value, class Read, class Write>
Tween& shake(Object& o, ShakeSettings s, Read read, Write write) {
    Engine& engine = engineOf(o);
    Tween& t = make(engine, &o, o.token(), s.duration);
    // The points are evenly spaced in time, so the default out-quad would crowd the kicks into the
    // beginning.
    t.ease(Ease::Linear);
    // Shared by the two closures below, which outlive this call: capture fills start and path,
    // apply reads them.
    auto start = std::make_shared<Value>();
    auto path = std::make_shared<ShakePath>();
    Object* p = &o;
    Random* rnd = &engine.effectsRandom();
    t.capture = [p, start, path, s, read, rnd] {
        *start = read(*p);
        *path = makeShake(*rnd, s.duration, s.strength, s.vibrato, s.randomness, s.fadeOut);
    };
    // Each frame writes start plus offset, not a change to the current value, so offsets never
    // pile up and the zero at the end restores the start.
    t.apply = [p, start, path, write](float e, float) { write(*p, *start, path->at(e)); };
    return t;
}
}  // namespace

// The manager holds the tween; the reference returned is for setting it up and does not keep it
// alive.
Tween& make(Engine& engine, const void* target, std::shared_ptr<bool> alive, float duration) {
    return engine.tweens().add(std::make_shared<Tween>(target, std::move(alive), duration));
}

Tween& move(Object& o, Vec3 worldTo, float duration) {
    return property(o, &Object::position, &Object::setPosition, worldTo, duration);
}
Tween& moveX(Object& o, float x, float duration) { return property(o, worldX, setWorldX, x, duration); }
Tween& localMove(Object& o, Vec3 localTo, float duration) {
    return property(o, &Object::localPosition, &Object::setLocalPosition, localTo, duration);
}
Tween& anchorMove(Object& o, Vec2 anchoredTo, float duration) {
    return property(o, &Object::anchorOffset, &Object::setAnchorOffset, anchoredTo, duration);
}
Tween& scale(Object& o, Vec3 to, float duration) {
    return property(o, &Object::localScale, &Object::setLocalScale, to, duration);
}
// The angle is passed on as given; nothing here picks the shorter way round.
Tween& rotate(Object& o, float worldDegrees, float duration) {
    return property(o, &Object::rotation, &Object::setRotation, worldDegrees, duration);
}

// A count below 1 is treated as one jump. The height is added to the eased y of the travel, so
// start and target may lie at different heights.
Tween& jump(Object& o, Vec3 worldTo, float power, int count, float duration) {
    Tween& t = make(engineOf(o), &o, o.token(), duration);
    auto start = std::make_shared<Vec3>();
    Object* p = &o;
    int jumps = std::max(1, count);
    t.capture = [p, start] { *start = p->position(); };
    // The ease shapes the steady x/z travel; each jump rises with out-quad and falls with in-quad.
    t.easeAppliesInside = true;
    // A raw pointer is enough because the closure is a member of this very tween; a shared one
    // would make the tween own itself. The ease is read through it each frame since the caller
    // sets it after this returns.
    Tween* self = &t;
    t.apply = [p, start, worldTo, power, jumps, self](float, float raw) {
        float e = evaluate(self->easeValue(), raw);
        Vec3 base = lerp(*start, worldTo, e);
        float f = raw * static_cast<float>(jumps);
        // Progress inside the current jump: with 2 jumps, raw 0.625 gives f = 1.25 and local 0.25,
        // and out-quad of 0.5 lifts y by 0.75 of power.
        float local = f - std::floor(f);
        // At the end the hop is zero, so the object lands on the target height.
        if (raw >= 1.f) local = 0;
        float hop = local < 0.5f ? evaluate(Ease::OutQuad, local * 2) : 1 - evaluate(Ease::InQuad, (local - 0.5f) * 2);
        base.y += power * hop;
        p->setPosition(base);
    };
    return t;
}

Tween& shakeScale(Object& o, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return shake<Vec3>(
        o, {duration, strength, vibrato, randomness, fadeOut}, [](Object& x) { return x.localScale(); },
        [](Object& x, Vec3 start, Vec3 off) { x.setLocalScale(start + off); });
}

// Only the x offset is used, as degrees: the cosine of the kick's angle times the strength, so the
// turn never exceeds strengthDegrees either way.
Tween& shakeRotation(Object& o, float duration, float strengthDegrees, int vibrato, float randomness, bool fadeOut) {
    return shake<float>(
        o, {duration, {strengthDegrees, strengthDegrees, 0}, vibrato, randomness, fadeOut},
        [](Object& x) { return x.localRotation(); },
        [](Object& x, float start, Vec3 off) { x.setLocalRotation(start + off.x); });
}

// Has neither capture nor apply, just a duration that ends in fn. Without a target no kill by
// target matches it, and without a token it never counts as having lost one.
Tween& delayedCall(Engine& engine, float seconds, std::function<void()> fn, const void* target,
                   std::shared_ptr<bool> alive) {
    Tween& t = make(engine, target, std::move(alive), seconds);
    t.ease(Ease::Linear);
    t.onComplete(std::move(fn));
    return t;
}

// Matches by the object's address; tweens made on one of its components carry the component as
// their target instead.
int kill(Object& o, bool complete) { return engineOf(o).tweens().kill(&o, complete); }

}  // namespace cs::tween
