#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace cs {

// A loaded scene: a name and its root objects.
class Scene {
public:
    explicit Scene(std::string sceneName);
    std::string name;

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

// Builds a copy of a template under parent (nullptr: the active scene's root), with the
// template's own local position, rotation and scale applied under that parent.
Object& clone(const std::shared_ptr<Prefab>& prefab, Object* parent);
// A copy of an object that was built from a template, at a world position.
Object& clone(const Object& original, Vec3 worldPosition, Object* parent = nullptr);

template <class T>
T& clone(const PrefabOf<T>& p, Object* parent) {
    Object& o = clone(p.prefab, parent);
    return *o.get<T>();
}

// First component of type T on an object in the loaded scenes (active scene first, then the
// objects that survive loads); inactive objects are skipped.
template <class T>
T* findFirst();

}  // namespace cs
