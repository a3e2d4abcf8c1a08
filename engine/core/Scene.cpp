/*
 * Owns a scene's root objects and builds copies of templates. A clone is built in full while still
 * detached, then handed to adoptRoot or to a parent's adopt, so runCreate on a new root sees the
 * finished tree. Adding or releasing a root calls noteChange, which moves the count that cached
 * component lists compare.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <atomic>

#include "engine/core/EngineLink.h"
#include "engine/core/Log.h"

namespace cs {

namespace {
// Atomic, so scenes constructed on different threads still get distinct serials.
std::atomic<uint64_t> g_nextSceneSerial{1};
}  // namespace

Scene::Scene(std::string sceneName, EngineLink& engine)
    : name(std::move(sceneName)), link_(&engine), serial_(g_nextSceneSerial++) {}

Engine& Scene::engine() const { return link_->engine(); }

Object& Scene::create(const std::string& objectName) { return adoptRoot(std::make_unique<Object>(objectName)); }

Object& Scene::adoptRoot(std::unique_ptr<Object> root) {
    Object& r = *root;
    roots_.push_back(std::move(root));
    r.attachTo(this);
    noteChange();
    // Roots added before the scene is live are not created here, and neither are hidden ones.
    if (live && r.visibleSelf()) r.runCreate();
    return r;
}

std::unique_ptr<Object> Scene::releaseRoot(Object& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == &root; });
    // An object that is not a root here gives nullptr and leaves the change count alone; otherwise
    // the caller becomes the owner.
    if (it == roots_.end()) return nullptr;
    auto out = std::move(*it);
    roots_.erase(it);
    noteChange();
    return out;
}

Object* Scene::find(const std::string& objectName) const {
    for (auto& r : roots_)
        if (Object* f = r->findDeep(objectName)) return f;
    return nullptr;
}

namespace {
std::unique_ptr<Object> build(const std::shared_ptr<Prefab>& prefab) {
    auto root = std::make_unique<Object>(prefab->name);
    root->prefab = prefab;
    prefab->build(*root);
    return root;
}
}  // namespace

Object& clone(const std::shared_ptr<Prefab>& prefab, Object& parent) { return parent.adopt(build(prefab)); }

Object& clone(const std::shared_ptr<Prefab>& prefab, Scene& scene) { return scene.adoptRoot(build(prefab)); }

Object& clone(const Object& original, Vec3 worldPosition, Object* parent) {
    auto root = std::make_unique<Object>(original.name + "(Clone)");
    root->prefab = original.prefab;
    if (original.prefab) original.prefab->build(*root);
    else if (original.scene()) original.scene()->link().log().error("clone: " + original.name + " was not built from a template");
    Object& o = parent ? parent->adopt(std::move(root)) : original.scene()->link().activeScene().adoptRoot(std::move(root));
    // Set after adoption, because a world position depends on the parent the object now has.
    o.setPosition(worldPosition);
    return o;
}

}  // namespace cs
