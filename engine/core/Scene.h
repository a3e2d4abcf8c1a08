#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace cs {

class Engine;
class EngineLink;

// A loaded scene: a name and its root objects, run by one engine.
class Scene {
public:
    Scene(std::string sceneName, EngineLink& engine);
    std::string name;

    // The engine that runs this scene, and so every object and component in it.
    EngineLink& link() const { return *link_; }
    Engine& engine() const;

    Object& create(const std::string& objectName);  // a new root object
    Object& adoptRoot(std::unique_ptr<Object> root);
    std::unique_ptr<Object> releaseRoot(Object& root);
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    Object* find(const std::string& objectName) const;  // first object of that name, depth first

    bool live = false;  // set once its builder has run and onCreate has been called

    // What its trees hold changed: a root, a child or a component came or went, an object was
    // shown, hidden or moved, a component switched on or off. The engine keeps its list of live
    // components until the count moves (see LiveComponents). The serial tells scenes apart: no
    // two scenes of a run share one, so a new scene never passes for an unchanged old one.
    void noteChange() { ++changes_; }
    uint64_t changes() const { return changes_; }
    uint64_t serial() const { return serial_; }

private:
    EngineLink* link_;
    std::vector<std::unique_ptr<Object>> roots_;
    uint64_t changes_ = 0;
    uint64_t serial_;
};

// A template: a function that builds a fresh object tree into the given (empty) root.
struct Prefab {
    std::string name;
    std::function<void(Object& root)> build;
};

template <class T>
struct PrefabOf {
    std::shared_ptr<Prefab> prefab;
    explicit operator bool() const { return prefab != nullptr; }
};

template <class T>
PrefabOf<T> makePrefab(std::string name, std::function<void(Object&)> build) {
    return {std::make_shared<Prefab>(Prefab{std::move(name), std::move(build)})};
}

// Builds a copy of a template under parent, with the template's own local position, rotation
// and scale applied under that parent; or as a new root of a scene.
Object& clone(const std::shared_ptr<Prefab>& prefab, Object& parent);
Object& clone(const std::shared_ptr<Prefab>& prefab, Scene& scene);
// A copy of an object that was built from a template, at a world position, under parent
// (nullptr: a root of the active scene of the original's engine).
Object& clone(const Object& original, Vec3 worldPosition, Object* parent = nullptr);

template <class T, class Where>
T& clone(const PrefabOf<T>& p, Where& where) {
    Object& o = clone(p.prefab, where);
    return *o.get<T>();
}

// First component of type T on an object in the loaded scenes (active scene first, then the
// objects that survive loads); inactive objects are skipped.
template <class T>
T* findFirst(Engine& engine);

}  // namespace cs
