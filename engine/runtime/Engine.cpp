#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundMixer.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PictureShelf.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/DrawPass.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"

namespace cs {

Engine::Engine(EngineConfig config)
    : random_(config.seed),
      effectsRandom_(config.seed ^ 0x5EEDF00Dull),
      assetDir_(std::move(config.assetDir)),
      soundDir_(std::move(config.soundDir)) {
    camera_.screenSize = config.screenSize;
    log_.setClock([this] { return time_.realTime; });
    settings_ = config.settings ? std::move(config.settings) : SettingsStore::openInMemory();
    clock_ = config.clock ? std::move(config.clock) : std::make_unique<SystemClock>();
    platform_ = config.platform ? std::move(config.platform) : std::make_unique<HeadlessPlatform>();
    pictures_ = config.pictures ? std::move(config.pictures) : std::make_unique<MemoryShelf>();
    pictures_->attachTo(*this);
    settings_->reportTo(log_);
    platform_->attachTo(*this);
    audio_ = config.audio ? std::move(config.audio) : std::make_unique<HeadlessAudio>(soundDir_);
    audio_->attachTo(*this);
    mixer_ = std::make_unique<SoundMixer>(*audio_);
    tweens_ = std::make_unique<TweenManager>();
    events_ = std::make_unique<EventSystem>();
    physics_ = std::make_unique<Physics>();
}

Engine::~Engine() {
    platform_->stopWorkers();  // no work may post to this engine once it starts to go
    scenes_.destroyAll();
    routines_.clear();
    tweens_.reset();
    services_.clear();
}

void Engine::step(float dt) {
    time_.realDelta = dt;
    time_.delta = held_ ? 0.f : dt * time_.speed;
    time_.realTime += dt;
    time_.time += time_.delta;
    time_.frameCount++;

    runMainThreadTasks();

    input_.beginFrame();
    events_->process(*this);

    fixedAccumulator_ += time_.delta;
    while (fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        physics_->fixedStep(*this);
    }

    startAndUpdate();

    routines_.tick();
    runDelayedCalls();
    tweens_->update(time_.delta, dt);
    audio_->update(dt);
    endOfFrame();
}

void Engine::startAndUpdate() {
    // The components live now start (if they have not) and update; those added meanwhile wait
    // for the next frame. Only components with an update of their own are called for it. While
    // the trees stay as they were when the lists were taken, every component on them is still
    // live; once something changed, each is looked at before it is called.
    auto stamp = [this] { return LiveComponents::stampOf(scenes_.active(), scenes_.kept()); };
    const LiveComponents::Stamp taken = stamp();
    auto stillLive = [&](Component* c) { return stamp() == taken || (c->alive() && c->isLive()); };
    std::vector<Component*> updating = std::move(updateList_);
    const std::vector<Component*>& updaters = liveComponents(ComponentKind::Updating);
    updating.assign(updaters.begin(), updaters.end());
    // A list that has been through a start pass without changing holds only started components.
    if (!(allStarted_ && startedList_ == taken)) {
        std::vector<Component*> starting = std::move(startList_);
        const std::vector<Component*>& live = liveComponents();
        starting.assign(live.begin(), live.end());
        for (Component* c : starting) {
            if (c->started_ || !stillLive(c)) continue;
            c->started_ = true;
            c->onStart();
        }
        allStarted_ = stamp() == taken;
        startedList_ = taken;
        startList_ = std::move(starting);
    }
    for (Component* c : updating)
        if (c->started_ && stillLive(c)) c->onUpdate();
    updateList_ = std::move(updating);
}

std::vector<Component*> Engine::activeComponents() { return liveComponents(); }

void Engine::render() {
    if (renderer_) drawScene(*this, *renderer_);
}

void Engine::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    audio_->pauseAll(paused_ || held_);
    for (Component* c : activeComponents()) c->onPause(paused);
}

void Engine::setRenderer(Renderer* r) {
    if (renderer_) renderer_->attachTo(nullptr);
    renderer_ = r;
    if (r) r->attachTo(this);
}

void Engine::setGameHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    audio_->pauseAll(paused_ || held_);
}

void Engine::post(std::function<void()> fn) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void Engine::runMainThreadTasks() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(postMutex_);
        tasks.swap(posted_);
    }
    for (auto& t : tasks) t();
}

void Engine::delayedCall(double seconds, bool realtime, std::function<void()> fn, std::shared_ptr<bool> owner) {
    double now = realtime ? time_.realTime : time_.time;
    bool hasOwner = owner != nullptr;
    delayed_.push_back({now + seconds, realtime, std::move(fn), std::move(owner), hasOwner});
}

void Engine::runDelayedCalls() {
    // Calls due now run in the order they were made; calls they make wait for a later frame.
    std::vector<DelayedCall> due;
    auto keep = std::stable_partition(delayed_.begin(), delayed_.end(), [&](const DelayedCall& d) {
        double now = d.realtime ? time_.realTime : time_.time;
        return now + 1e-9 < d.at;
    });
    std::move(keep, delayed_.end(), std::back_inserter(due));
    delayed_.erase(keep, delayed_.end());
    for (auto& d : due) {
        if (d.hasOwner && !(d.owner && *d.owner)) continue;
        d.fn();
    }
}

void Engine::destroyAtEndOfFrame(Object& object) {
    object.destroyQueued = true;
    destroyObjects_.emplace_back(&object);
}

void Engine::destroyAtEndOfFrame(Component& component) { destroyComponents_.emplace_back(&component); }

void Engine::endOfFrame() {
    // Destroying may queue more destroys (onDestroy hooks); run until none is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto objects = std::move(destroyObjects_);
        auto comps = std::move(destroyComponents_);
        destroyObjects_.clear();
        destroyComponents_.clear();
        for (auto& c : comps) {
            if (!c) continue;
            Component& comp = *c;
            routines_.stopAll(comp);
            if (comp.enableCalled_) {
                comp.enableCalled_ = false;
                comp.onDisable();
            }
            if (comp.created_) comp.onDestroy();
            comp.markDead();
            comp.object().noteTreeChange();
        }
        for (auto& o : objects) {
            if (!o) continue;
            Object& obj = *o;
            obj.runDestroy();
            if (Object* p = obj.parent()) {
                p->removeChild(obj);
            } else if (Scene* s = obj.scene()) {
                s->releaseRoot(obj);
            }
        }
    }
    scenes_.applyPendingLoad();
    settings_->endOfFrame();  // what a writer behind the frames could not do is said now
}

}  // namespace cs
