#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace cs {

class Object;
class Engine;
class EngineLink;
class Component;

// The kinds of component the engine itself looks for in its loops: colliders for the physics,
// canvas parts and pointer handlers for the pointer. A component's kinds are known from its type
// once, when it is added (see Object::add), so that no loop has to cast to find them.
enum class ComponentKind : uint8_t {
    Collider,
    Canvas,
    Graphic,
    FadeGroup,
    PressHandler,
    ReleaseHandler,
    TapHandler,
    DragStartHandler,
    DragHandler,
    DragEndHandler,
    Updating,  // has an onUpdate of its own: the frame calls no other
    Count
};
using ComponentKinds = uint16_t;  // one bit per ComponentKind
static_assert(static_cast<int>(ComponentKind::Count) <= 16);
constexpr ComponentKinds kindBit(ComponentKind k) { return static_cast<ComponentKinds>(1u << static_cast<unsigned>(k)); }
// The kinds of a whole (fully built) component, but Updating (see updatingKind).
ComponentKinds kindsOf(const Component& c);

// A behaviour attached to a scene object. The engine calls its hooks:
//   onCreate (created: the object is first active in a loaded scene), onEnable, onStart (before its
//   first onUpdate), onUpdate (once per frame), onDisable, onDestroy, onPause.
class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override = default;

    // The scene object this component is on (an object is its own transform).
    Object& object() const { return *object_; }
    // The engine that runs this component's scene: its time, log, settings, per-engine values.
    // Reached from a component that is on an object in a scene.
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isLive() const;
    bool is(ComponentKind k) const { return (kinds_ & kindBit(k)) != 0; }

    // Routines run on this component until they end, are stopped, or the object is
    // deactivated or destroyed.
    RoutineHandle run(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopRoutines();

    // Named handlers, reached by Object::send.
    void handle(const std::string& name, std::function<void()> fn) { handlers_[name] = std::move(fn); }
    bool handles(const std::string& name) const { return handlers_.count(name) > 0; }
    bool call(const std::string& name);
    // Runs fn after a delay of scaled game time, unless this component is gone by then.
    void after(double delaySeconds, std::function<void()> fn);

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onPause(bool /*paused*/) {}

    // Trigger contacts (both colliders must be triggers or one of them; see Physics).
    virtual void onOverlapBegin(Object& /*other*/) {}
    virtual void onOverlapStay(Object& /*other*/) {}
    virtual void onOverlapEnd(Object& /*other*/) {}

    // World pointer on this object's 3D collider.
    virtual void onWorldPress() {}
    virtual void onWorldDrag() {}
    virtual void onWorldRelease() {}

protected:
    EngineLink& link() const;  // the same engine, as the parts beneath it see it

private:
    friend class Object;
    friend class Engine;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    ComponentKinds kinds_ = 0;
    std::map<std::string, std::function<void()>> handlers_;
};

}  // namespace cs
