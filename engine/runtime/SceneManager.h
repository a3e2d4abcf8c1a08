#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineLink.h"
#include "engine/core/Scene.h"
#include "engine/render/PictureVariants.h"

namespace cs {

using SceneBuilder = std::function<void(Scene&)>;

// The registry of named scenes built by code, the active scene and the objects that survive
// scene loads. A load replaces the active scene at the end of the frame.
class SceneManager {
public:
    explicit SceneManager(EngineLink& engine) : engine_(&engine) {}
    // The engine whose scenes these are.
    Engine& engine() const { return engine_->engine(); }

    void registerScene(const std::string& name, SceneBuilder builder);
    bool has(const std::string& name) const { return builders_.count(name) > 0; }
    std::vector<std::string> names() const;

    // Asks for a replacing load at the end of the frame. An unknown name writes an error
    // line and changes nothing.
    void load(const std::string& name);
    const std::string& activeName() const { return active_->name; }
    Scene& active() { return *active_; }
    Scene& kept() { return *kept_; }
    bool loadPending() const { return !pending_.empty(); }
    const std::string& pendingName() const { return pending_; }
    // While `waits` says so, a load asked for stays pending and the scene on show goes on: a
    // window lets the next scene's pictures, asked for when its load was announced, finish
    // coming in first. Without a gate a load applies at the end of the frame that asked for it.
    void setLoadGate(std::function<bool()> waits) { gate_ = std::move(waits); }
    // Says that a load of `name` comes next (a loading overlay went up, or the only way on from
    // here leads there), so that what the scene needs can be made ahead. Changes nothing in the
    // game.
    void announce(const std::string& name);
    // Announces the load of `name` and says that the loading overlay now covers the whole scene
    // on show until that load: nothing the scene draws below the overlay shows any more, so a
    // window can let its pictures go before the next scene's come.
    void announceCovered(const std::string& name);
    const std::string& announced() const { return announced_; }
    uint64_t announcements() const { return announcements_; }
    // The scene on show is covered (announceCovered) until the next load.
    bool covered() const { return covered_; }
    uint64_t loads() const { return loads_; }  // scenes loaded so far, the first one included
    // Which of a scene's pictures the game's state asks for now (the chosen phone, the shop's
    // levels), told by the game; without a teller, none named (every picture of the scene).
    using VariantTeller = std::function<PictureVariants(Engine&, const std::string& scene)>;
    void setPictureVariants(VariantTeller teller) { variants_ = std::move(teller); }
    PictureVariants pictureVariants(const std::string& scene) const;

    // Engine internals.
    void applyPendingLoad();
    void loadNow(const std::string& name);
    void markKeptAcrossScenes(Object& root);
    void destroyAll();

private:
    EngineLink* engine_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_ = std::make_unique<Scene>("", *engine_);
    std::unique_ptr<Scene> kept_ = std::make_unique<Scene>("Kept", *engine_);
    std::string pending_;
    std::function<bool()> gate_;
    uint64_t loads_ = 0;
    std::string announced_;
    uint64_t announcements_ = 0;
    bool covered_ = false;
    VariantTeller variants_;
};

// Marks a root object to survive scene loads (a child is lifted to the root first).
void keepAcrossScenes(Object& object);

}  // namespace cs
