#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace cs {

class Scene;
struct Prefab;

// Layout data of a user-interface element, in canvas units (reference pixels).
struct RectData {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeOffset{100, 100};
};

// An object's transform from its local space to the world, worked out once: the screen-plane part
// (x' = a*x + b*y + tx, y' = c*x + d*y + ty) and the depth offset. For code that carries many
// points through one object without walking up the tree for each.
struct WorldTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float zOffset = 0;
    Vec3 apply(Vec3 local) const { return {a * local.x + b * local.y + tx, c * local.x + d * local.y + ty, zOffset + local.z}; }
    Vec3 applyInverse(Vec3 world) const;  // a transform that flattens the plane maps to the origin
};

// A named, tagged scene object in a tree. It is its own transform: a local position,
// a rotation about the screen axis (degrees, counter-clockwise) and a scale. Objects that
// belong to a canvas also carry rectangle data.
class Object : public Lifetime {
public:
    explicit Object(std::string name = "Object");
    ~Object() override;

    std::string name;
    std::string tag;

    // ---- tree ----
    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int i) const { return *children_.at(static_cast<size_t>(i)); }
    Object* find(const std::string& childName) const;   // direct child by name
    Object* findDeep(const std::string& descendantName);  // this or any descendant by name
    int siblingIndex() const;
    void moveToFront();

    // Adds a new child (built in place) and returns it.
    Object& addChild(const std::string& childName);
    Object& adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> removeChild(Object& child);
    // Moves this object under newParent (nullptr: scene root). With keepWorld, its world
    // position, rotation and scale stay as they are on screen.
    void setParent(Object* newParent, bool keepWorld = true);

    // ---- activity ----
    bool visibleSelf() const { return visibleSelf_; }
    bool visibleInTree() const;
    void setVisible(bool on);

    // ---- components ----
    template <class T, class... Args>
    T& add(Args&&... args);
    template <class T>
    T* get() const;
    template <class T>
    T* getDeep() const;  // this or any descendant, depth first
    template <class T>
    std::vector<T*> getAll() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named handler on each of this object's own components; logs an error
    // when none of them handles it.
    void send(const std::string& message);

    // ---- transform ----
    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p) { localPos_ = p; }
    float localRotation() const { return localRot_; }
    void setLocalRotation(float deg) { localRot_ = deg; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;            // world
    void setPosition(Vec3 world);
    float rotation() const;           // world, degrees
    void setRotation(float worldDeg);
    Vec2 worldScale() const;
    // Point conversions between this object's local space and the world.
    Vec3 localToWorld(Vec3 local) const;
    Vec3 worldToLocal(Vec3 world) const;
    WorldTransform worldTransform() const;

    // ---- rectangle (canvas elements) ----
    bool hasRect() const { return hasRect_; }
    RectData& rect() { hasRect_ = true; return rect_; }
    const RectData& rect() const { return rect_; }
    Vec2 rectSize() const;                 // width and height in local units
    Rect localRect() const;                // the rectangle around the pivot, local units
    Vec2 anchorOffset() const;
    void setAnchorOffset(Vec2 p);
    Vec3 anchorOffset3D() const { Vec2 a = anchorOffset(); return {a.x, a.y, localPos_.z}; }
    void setAnchorOffset3D(Vec3 p) { setAnchorOffset(p.xy()); localPos_.z = p.z; }
    void setSize(Vec2 size);               // sets sizeOffset so the rectangle has this size

    // ---- scene ----
    Scene* scene() const { return scene_; }
    std::shared_ptr<Prefab> prefab;  // the template this object was built from, if any
    int drawOrder = 0;            // canvases and world sprites: draw order

    // Engine internals.
    void attachTo(Scene* scene);
    void runCreate();   // created: onCreate and onEnable for active components, recursively
    void runDestroy(); // onDestroy for all, recursively, then marks everything dead
    void collectActive(std::vector<Component*>& out);
    // Tells the scene that what its trees hold changed (see Scene::noteChange).
    void noteTreeChange();
    bool destroyQueued = false;

private:
    void activate();
    void deactivate();
    void setParentRaw(Object* p) { parent_ = p; }

    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool visibleSelf_ = true;
    bool created_ = false;

    Vec3 localPos_{};
    float localRot_ = 0;
    Vec3 localScale_{1, 1, 1};
    bool hasRect_ = false;
    RectData rect_;

    void enterComponent(Component& c);
};

// Updating when T or a class between it and Component declares onUpdate (one out of reach counts).
template <class T>
constexpr ComponentKinds updatingKind() {
    if constexpr (requires { &T::onUpdate; }) {
        if constexpr (std::is_same_v<decltype(&T::onUpdate), void (Component::*)()>) return 0;
    }
    return kindBit(ComponentKind::Updating);
}

// Destroys an object (with its subtree) at the end of the frame.
void destroy(Object& object);
void destroy(Component& component);

template <class T, class... Args>
T& Object::add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    c->object_ = this;
    static const ComponentKinds kinds = kindsOf(ref) | updatingKind<T>();  // the same for every T: looked up once
    c->kinds_ = kinds;
    components_.push_back(std::move(c));
    enterComponent(ref);
    return ref;
}

template <class T>
T* Object::get() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) return t;
    return nullptr;
}

template <class T>
T* Object::getDeep() const {
    if (T* t = get<T>()) return t;
    for (auto& ch : children_)
        if (T* t = ch->getDeep<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

}  // namespace cs
