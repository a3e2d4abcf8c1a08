/*
 * Makes particle effects, each on a new child object of the given parent, and returns the system
 * so the caller can adjust it further. The shower and the confetti release all their pieces in one
 * burst at time 0, while the mist loops and emits at a steady rate.
 */
#include "content/common/Particles.h"

#include "content/common/Palette.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"

namespace cs::content {

// A piece thrown straight up at the top speed of 5 against gravity 8 peaks after 5 / 8 = 0.625 s.
// The shortest life is 0.9 s, so pieces are already falling when they vanish.
ParticleSystem& addShower(Object& parent, const char* name, const char* sprite, int count, Vec2 at) {
    Object& o = parent.addChild(name);
    o.setLocalPosition({at.x, at.y, 0});
    ParticleSystem& p = o.add<ParticleSystem>();
    p.sprite = sprite;
    p.bursts = {{0, count}};
    p.duration = 0.3f;
    p.lifetimeMin = 0.9f;
    p.lifetimeMax = 1.5f;
    p.speedMin = 2.5f;
    p.speedMax = 5;
    p.angle = 90;
    p.spread = 150;
    p.gravity = 8;
    p.sizeMin = 0.28f;
    p.sizeMax = 0.38f;
    p.spinMax = 200;
    return p;
}

ParticleSystem& addConfetti(Object& parent, const char* name, Vec2 at, const ConfettiThrow& how) {
    Object& o = parent.addChild(name);
    o.setLocalPosition({at.x, at.y, 0});
    ParticleSystem& p = o.add<ParticleSystem>();
    p.sprite = "ui/confetti_piece.svg";
    p.bursts = {{0, how.count}};
    p.duration = 0.2f;
    p.lifetimeMin = 1.6f;
    p.lifetimeMax = 2.6f;
    p.speedMin = how.speedMin;
    p.speedMax = how.speedMax;
    p.angle = how.angle;
    p.spread = how.spread;
    p.gravity = 6;
    p.sizeMin = 0.12f;
    p.sizeMax = 0.2f;
    p.spinMax = 540;
    p.shapeSize = {how.width, 0.2f};
    p.palette = {palette::pink, palette::violet, palette::mint, palette::sky, palette::gold, palette::coral};
    return p;
}

// The slowest dots go at 60% of `speed`: 5 gives 3 to 5. No dot outlives 0.7 s, so a rate of 40
// keeps at most about 28 alive. The child stays at the parent's origin, so the parent is what
// places the nozzle.
ParticleSystem& addMist(Object& parent, const char* name, float speed, int rate) {
    Object& o = parent.addChild(name);
    ParticleSystem& p = o.add<ParticleSystem>();
    p.sprite = "ui/dot.svg";
    p.looping = true;
    p.duration = 1;
    p.emitRate = static_cast<float>(rate);
    p.lifetimeMin = 0.35f;
    p.lifetimeMax = 0.7f;
    p.speedMin = speed * 0.6f;
    p.speedMax = speed;
    p.angle = 235;
    p.spread = 40;
    p.sizeMin = 0.12f;
    p.sizeMax = 0.3f;
    return p;
}

}  // namespace cs::content
