#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"

namespace cs {

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (!object_ || !object_->scene() || !object_->scene()->live || !object_->activeInHierarchy()) return;
    if (on && !enableCalled_) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        enableCalled_ = true;
        OnEnable();
    } else if (!on && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) { return Engine::current().routines().start(*this, std::move(routine)); }

void Component::StopCoroutine(RoutineHandle handle) { Engine::current().routines().stop(handle); }

void Component::StopAllCoroutines() { Engine::current().routines().stopAll(*this); }

bool Component::call(const std::string& name) {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return false;
    auto fn = it->second;  // a copy: the handler may replace itself
    fn();
    return true;
}

void Component::Invoke(const std::string& name, double delaySeconds) {
    Ref<Component> self(this);
    Engine::current().delayedCall(delaySeconds, false, [self, name] {
        if (!self) return;
        if (!self->call(name))
            Engine::current().log().error("Trying to Invoke method: " + name + " couldn't be called.");
    }, token());
}

}  // namespace cs
