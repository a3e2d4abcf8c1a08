/*
 * Holds the active scene and a second one for kept objects, and replaces the active one in two
 * steps. load() only notes a name; applyPendingLoad() hands it to loadNow() once the gate, if
 * there is one, lets it through. loadNow() tears the old scene down, runs the registered builder
 * on a new one and then creates its objects. Announcing a scene only records what is coming.
 */
#include "engine/runtime/SceneManager.h"

#include "engine/runtime/Engine.h"

namespace cs {

void SceneManager::registerScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

std::vector<std::string> SceneManager::names() const {
    std::vector<std::string> out;
    for (auto& [n, b] : builders_) out.push_back(n);
    return out;
}

void SceneManager::load(const std::string& name) {
    if (!has(name)) {
        engine_->log().error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    // The last request wins: a name still pending is overwritten.
    pending_ = name;
}

void SceneManager::announce(const std::string& name) {
    if (!has(name)) return;  // the load itself reports it
    announced_ = name;
    ++announcements_;
}

void SceneManager::announceCovered(const std::string& name) {
    if (!has(name)) return;
    announce(name);
    covered_ = true;
}

PictureVariants SceneManager::pictureVariants(const std::string& scene) const {
    return variants_ ? variants_(engine_->engine(), scene) : PictureVariants{};
}

void SceneManager::applyPendingLoad() {
    if (pending_.empty() || (gate_ && gate_())) return;
    // Emptied before loading, so that a load asked for by the builder or by runCreate stays
    // pending for a later call and is not wiped.
    std::string name = std::move(pending_);
    pending_.clear();
    loadNow(name);
}

void SceneManager::loadNow(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) return;
    NoteTime timed(engine_->engine().frameNotes(), "scene load " + name);
    if (active_) {
        // Runs while active_ still points at the old scene; the scene itself goes only after all
        // its roots were told.
        for (auto& root : active_->roots()) root->runDestroy();
        active_.reset();
    }
    active_ = std::make_unique<Scene>(name, *engine_);
    ++loads_;
    covered_ = false;
    it->second(*active_);
    active_->live = true;
    engine_->log().info("Scene loaded: " + name);
    // onCreate for the whole scene once it is built, so that references set by the builder are in place.
    for (size_t i = 0; i < active_->roots().size(); ++i) {
        // The size is read anew each turn, so roots appended by an earlier runCreate are reached
        // too. A root that is not visible is passed over here.
        Object& root = *active_->roots()[i];
        if (root.visibleSelf()) root.runCreate();
    }
}

void SceneManager::markKeptAcrossScenes(Object& root) {
    if (root.scene() == kept_.get() || !root.scene()) return;
    kept_->live = true;
    auto owned = root.scene()->releaseRoot(root);
    if (!owned) return;
    kept_->adoptRoot(std::move(owned));
}

void SceneManager::destroyAll() {
    // Both scenes are told before either is replaced, and empty ones follow, so active() and
    // kept() still have a scene to return.
    for (Scene* s : {active_.get(), kept_.get()}) {
        if (!s) continue;
        for (auto& root : s->roots()) root->runDestroy();
    }
    active_ = std::make_unique<Scene>("", *engine_);
    kept_ = std::make_unique<Scene>("Kept", *engine_);
}

void keepAcrossScenes(Object& object) {
    Scene* scene = object.scene();
    if (!scene) return;  // not in a scene: nothing to keep it from
    if (object.parent()) object.setParent(nullptr, true);
    scene->engine().scenes().markKeptAcrossScenes(object);
}

}  // namespace cs
