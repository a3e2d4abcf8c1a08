#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace cs {

// A particle emitter drawn as sprites at its object's place in the draw order.
// Particles live in world space; sizes are world units.
class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0;  // seconds after play
        int count = 10;
    };
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0, lifetime = 1;
        float size = 0.1f;
        float rotation = 0, spin = 0;
        Color color;             // alpha fades from startAlpha when fadeOut is set
        float startAlpha = 1;
    };

    // Settings (set by the scene builder).
    Sprite sprite;
    float duration = 1;       // seconds of emission per cycle
    bool looping = false;
    float emitRate = 0;   // particles per second while emitting
    std::vector<Burst> bursts;
    float lifetimeMin = 0.6f, lifetimeMax = 1.2f;
    float speedMin = 1, speedMax = 3;  // world units per second
    float angle = 90, spread = 360;    // emission direction and cone, degrees (turned with the object)
    float sizeMin = 0.08f, sizeMax = 0.16f;
    float gravity = 0;                 // world units per second squared, downward
    float spinMax = 0;                 // degrees per second; when set, particles also start at a random turn
    Vec2 shapeSize{0, 0};              // emission box around the object
    Color particleColor{1, 1, 1, 1};
    std::vector<Color> palette;        // when set, each particle takes one of these instead
    bool fadeOut = true;
    bool playOnCreate = false;
    int maxParticles = 500;

    void play();   // also plays child systems
    void stop();   // stops emitting (also child systems); live particles finish
    bool isPlaying() const;
    const std::vector<Particle>& particles() const { return particles_; }

    void onCreate() override;
    void onUpdate() override;

private:
    void restart();  // this system only
    void emitDue(float from, float to);
    void emit(int count);
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0;
    float emitCarry_ = 0;
    size_t nextBurst_ = 0;
};

}  // namespace cs
