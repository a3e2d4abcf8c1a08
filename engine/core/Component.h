#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace cs {

class Object;
class Engine;

// A behaviour attached to a scene object. The engine calls its hooks:
//   Awake (created: the object is first active in a loaded scene), OnEnable, Start (before its
//   first Update), Update (once per frame), OnDisable, OnDestroy, OnApplicationPause.
class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override = default;

    Object& gameObject() const { return *object_; }
    Object& transform() const { return *object_; }  // the object is its own transform

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Routines run on this component until they end, are stopped, or the object is
    // deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Named handlers, reached by Object::SendMessage and Invoke.
    void handle(const std::string& name, std::function<void()> fn) { handlers_[name] = std::move(fn); }
    bool handles(const std::string& name) const { return handlers_.count(name) > 0; }
    bool call(const std::string& name);
    // Calls the named handler after a delay of scaled game time.
    void Invoke(const std::string& name, double delaySeconds);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Trigger contacts (both colliders must be triggers or one of them; see Physics).
    virtual void OnTriggerEnter(Object& /*other*/) {}
    virtual void OnTriggerStay(Object& /*other*/) {}
    virtual void OnTriggerExit(Object& /*other*/) {}

    // World pointer on this object's 3D collider.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}

private:
    friend class Object;
    friend class Engine;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    std::map<std::string, std::function<void()>> handlers_;
};

}  // namespace cs
