/*
 * Turns a component's enabled switch into its lifecycle hooks, and reaches the engine, routines
 * and delayed calls through the link of its object's scene.
 */
#include "engine/core/Component.h"

#include "engine/core/EngineLink.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace cs {

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (object_) object_->noteTreeChange();
    // Outside a live scene or on a hidden object only the flag changes; no hook runs from here.
    if (!object_ || !object_->scene() || !object_->scene()->live || !object_->visibleInTree()) return;
    // enableCalled_ pairs the hooks: onDisable runs here only after an onEnable.
    if (on && !enableCalled_) {
        if (!created_) {
            // Set before the hook, so a setEnabled call from inside onCreate cannot run onCreate a
            // second time.
            created_ = true;
            onCreate();
        }
        enableCalled_ = true;
        onEnable();
    } else if (!on && enableCalled_) {
        enableCalled_ = false;
        onDisable();
    }
}

bool Component::isLive() const { return enabled_ && object_ && object_->visibleInTree(); }

EngineLink& Component::link() const { return object_->scene()->link(); }

Engine& Component::engine() const { return link().engine(); }

RoutineHandle Component::run(Routine routine) { return link().startRoutine(*this, std::move(routine)); }

void Component::stopRoutine(RoutineHandle handle) { link().stopRoutine(handle); }

void Component::stopRoutines() { link().stopRoutines(*this); }

bool Component::call(const std::string& name) {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return false;
    auto fn = it->second;  // a copy: the handler may replace itself
    fn();
    return true;
}

void Component::after(double delaySeconds, std::function<void()> fn) {
    Ref<Component> self(this);
    link().callLater(delaySeconds, [self, fn = std::move(fn)] {
        if (self) fn();
    }, token());
}

}  // namespace cs
