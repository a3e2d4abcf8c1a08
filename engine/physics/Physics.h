#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Camera.h"

namespace cs {

class Engine;
class Object;

// A box collider. Its box is centred at `center` in the object's local space with `size`
// (local units); 2D boxes ignore depth. Enabled through Component::setEnabled.
class Collider : public Component {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};
    bool isTrigger = false;
    virtual bool is3D() const = 0;
};

class BoxCollider final : public Collider {
public:
    bool is3D() const override { return true; }
};

class BoxCollider2D final : public Collider {
public:
    bool is3D() const override { return false; }
};

struct RaycastHit {
    Collider* collider = nullptr;
    Object* object = nullptr;
    Vec3 point{};
    Vec2 textureCoord{};  // 0..1 across the box, from its lower-left corner
    float distance = 0;
};

// Trigger contacts at a fixed step, and rays against 3D colliders.
class Physics {
public:
    void fixedStep(Engine& engine);
    // The nearest enabled 3D collider on an active object that the ray hits.
    bool Raycast(const Ray& ray, RaycastHit& hit);
};

}  // namespace cs
