/*
 * Emits, moves and fades particles, with play and stop also reaching the systems on objects below.
 * Each onUpdate first ages, moves and removes the existing particles, then steps emitDue through
 * the cycle, and emit appends new ones, which therefore begin at age zero. elapsed_, nextBurst_
 * and emitCarry_ keep the place in the cycle between frames, and restart resets them together.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"

namespace cs {

namespace {

// Skips the systems on o itself, so callers handle their own separately.
template <class Fn>
void forEachDescendantSystem(const Object& o, Fn fn) {
    for (auto& child : o.children()) {
        for (ParticleSystem* ps : child->getAll<ParticleSystem>())
            if (ps->alive()) fn(*ps);
        forEachDescendantSystem(*child, fn);
    }
}

// Fade over the second half of a particle's life, so a burst reads at full strength first.
float fadeAlpha(float startAlpha, float age, float lifetime) {
    // With startAlpha 0.8 and lifetime 2, age 1 still gives 0.8 and age 1.5 gives 0.4; a zero
    // lifetime gives 0.
    float left = lifetime > 0 ? 1.f - age / lifetime : 0.f;
    return startAlpha * std::clamp(2.f * left, 0.f, 1.f);
}

}  // namespace

void ParticleSystem::onCreate() {
    if (playOnCreate) play();
}

void ParticleSystem::play() {
    restart();
    forEachDescendantSystem(object(), [](ParticleSystem& ps) { ps.restart(); });
}

void ParticleSystem::stop() {
    emitting_ = false;
    forEachDescendantSystem(object(), [](ParticleSystem& ps) { ps.emitting_ = false; });
}

bool ParticleSystem::isPlaying() const { return emitting_ || !particles_.empty(); }

void ParticleSystem::restart() {
    emitting_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    nextBurst_ = 0;
    // emitDue looks only at the burst at nextBurst_, so in an unsorted list a late burst would
    // hold back earlier ones behind it.
    std::stable_sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    // Bursts at the very start answer at once, in the frame that asked for them.
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= 0) emit(bursts[nextBurst_++].count);
}

void ParticleSystem::onUpdate() {
    const float dt = engine().time().delta;
    if (dt <= 0) return;

    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
        if (fadeOut) p.color.a = fadeAlpha(p.startAlpha, p.age, p.lifetime);
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    if (!emitting_) return;
    float remaining = dt;
    // A long frame may cross several cycles of a short looping system.
    for (int cycles = 0; remaining > 0 && emitting_ && cycles < 64; ++cycles) {
        float from = elapsed_;
        float to = std::min(elapsed_ + remaining, std::max(duration, 0.f));
        remaining -= to - from;
        elapsed_ = to;
        emitDue(from, to);
        if (elapsed_ < duration) break;
        // A zero-length loop would use up no time and repeat its start bursts in every pass, so it
        // ends instead.
        if (looping && duration > 0) {
            elapsed_ = 0;
            nextBurst_ = 0;
            emitDue(0.f, 0.f);  // the new cycle's bursts at time 0
        } else {
            emitting_ = false;
        }
    }
}

// Emits what falls due in (from, to] of the current cycle; bursts before `from` are already out.
void ParticleSystem::emitDue(float from, float to) {
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= to) emit(bursts[nextBurst_++].count);
    if (emitRate > 0 && to > from) {
        // At rate 10, a step of 0.25 makes 2.5: two particles now and 0.5 carried, so the next
        // such step emits three.
        emitCarry_ += emitRate * (to - from);
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        emit(n);
    }
}

void ParticleSystem::emit(int count) {
    // What exceeds maxParticles is dropped, not postponed: the burst index and the carry have
    // already moved on.
    count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    Random& rng = engine().effectsRandom();
    const Vec3 origin = object().position();
    const float turn = object().rotation();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin + Vec3{rng.range(-0.5f, 0.5f) * shapeSize.x, rng.range(-0.5f, 0.5f) * shapeSize.y, 0};
        // Angle 90 with spread 60 on an unturned object gives directions from 60 to 120 degrees;
        // turning the object does not turn the emission box.
        float dir = deg2rad(angle + turn + rng.range(-0.5f, 0.5f) * spread);
        float speed = rng.range(speedMin, speedMax);
        p.velocity = {std::cos(dir) * speed, std::sin(dir) * speed, 0};
        p.lifetime = rng.range(lifetimeMin, lifetimeMax);
        p.size = rng.range(sizeMin, sizeMax);
        if (spinMax > 0) {
            p.spin = rng.range(-spinMax, spinMax);
            p.rotation = rng.range(0.f, 360.f);
        }
        p.color = palette.empty() ? particleColor
                                  : palette[static_cast<size_t>(rng.range(0, static_cast<int32_t>(palette.size())))];
        // onUpdate computes each fade from this value, since fading from the current alpha would
        // compound frame by frame.
        p.startAlpha = p.color.a;
        particles_.push_back(p);
    }
}

}  // namespace cs
