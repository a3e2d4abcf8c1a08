#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Camera.h"
#include "engine/physics/BoxShape.h"

namespace cs {

class Engine;
class Object;

// A box collider. Its box is centred at `center` in the object's local space with `size`
// (local units); 2D boxes ignore depth. Enabled through Component::setEnabled.
// The box follows the object's world transform: position, rotation about the screen axis and
// scale (depth is not scaled, as the transform does not scale it).
class Collider : public Component {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};
    bool isTrigger = false;
    virtual bool is3D() const = 0;
    void onDestroy() override;  // ends the collider's contacts while both objects still exist
};

class SolidBox final : public Collider {
public:
    bool is3D() const override { return true; }
};

class FlatBox final : public Collider {
public:
    bool is3D() const override { return false; }
};

struct RayHit {
    Collider* collider = nullptr;
    Object* object = nullptr;
    Vec3 point{};
    Vec2 textureCoord{};  // 0..1 across the box, from its lower-left corner
    float distance = 0;
};

// Trigger contacts at a fixed step, and rays against 3D colliders.
//
// At each fixed step every pair of enabled colliders on active objects, 2D with 2D or 3D with
// 3D, at least one of them a trigger, on two different objects, is tested (boxes that touch
// count as touching). All living components of both objects hear of the pair:
// onOverlapBegin at the first step they touch, onOverlapStay at each further step,
// onOverlapEnd at the step they no longer touch or one of them is switched off or inactive.
// When a collider is destroyed (alone or with its object) its contacts end at once: the other
// object gets onOverlapEnd then; the destroyed side gets nothing.
// In one step exits come first, then entries, then stays, each in scene order.
class Physics {
public:
    void fixedStep(Engine& engine);
    // The nearest enabled 3D collider on an active object that the ray enters (a ray that
    // starts inside a box does not hit that box). Triggers are hit too.
    bool castRay(Engine& engine, const Ray& ray, RayHit& hit);

    size_t contactCount() const { return contacts_.size(); }
    // Engine internals: a collider is being destroyed.
    void colliderDestroyed(Collider& collider);

private:
    struct Contact {
        Ref<Collider> a, b;
        Ref<Object> objectA, objectB;
    };
    std::vector<Contact> contacts_;
    // A step's live colliders in scene order (copied: the contact hooks may change the trees),
    // with their boxes and the boxes' bounds on the screen; the storage is kept between steps.
    struct Placed {
        Collider* collider;
        const Object* object;
        bool is3D, trigger;
        WorldBox box;
        Vec2 lo, hi;
    };
    std::vector<Placed> placed_;
};

}  // namespace cs
