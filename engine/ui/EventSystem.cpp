#include "engine/ui/EventSystem.h"

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiHitTest.h"

namespace cs {

namespace {

// The kind the engine knows each handler interface by (see ComponentKind).
template <class Handler>
constexpr ComponentKind kindOf();
template <>
constexpr ComponentKind kindOf<PressHandler>() { return ComponentKind::PressHandler; }
template <>
constexpr ComponentKind kindOf<ReleaseHandler>() { return ComponentKind::ReleaseHandler; }
template <>
constexpr ComponentKind kindOf<TapHandler>() { return ComponentKind::TapHandler; }
template <>
constexpr ComponentKind kindOf<DragStartHandler>() { return ComponentKind::DragStartHandler; }
template <>
constexpr ComponentKind kindOf<DragHandler>() { return ComponentKind::DragHandler; }
template <>
constexpr ComponentKind kindOf<DragEndHandler>() { return ComponentKind::DragEndHandler; }

template <class Handler>
bool hasHandler(const Object& o) {
    for (auto& c : o.components())
        if (c->is(kindOf<Handler>()) && c->alive() && c->isLive()) return true;
    return false;
}

// The first object from `o` up through its parents that handles this kind of event.
template <class Handler>
Object* bubble(Object* o) {
    for (; o; o = o->parent())
        if (hasHandler<Handler>(*o)) return o;
    return nullptr;
}

// Calls every enabled handler of this kind on the target object. Handlers may add components,
// so the list is walked by index.
template <class Handler, class Call>
void deliver(const Ref<Object>& target, Call call) {
    Object* o = target.get();
    if (!o) return;
    for (size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (!c->is(kindOf<Handler>()) || !c->alive() || !c->isLive()) continue;
        call(*dynamic_cast<Handler*>(c));  // the handler interface is a second base: a cross cast
    }
}

enum class MouseKind { Down, Drag, Up };

// World pointer hooks go to every living component of the object, switched on or not.
void sendMouse(const Ref<Object>& target, MouseKind kind) {
    Object* o = target.get();
    if (!o) return;
    for (size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (!c->alive()) continue;
        switch (kind) {
            case MouseKind::Down: c->onWorldPress(); break;
            case MouseKind::Drag: c->onWorldDrag(); break;
            case MouseKind::Up: c->onWorldRelease(); break;
        }
    }
}

}  // namespace

void EventSystem::process(Engine& engine) {
    worldPressedThisFrame_ = false;
    const std::vector<Input::Event> events = engine.input().frameEvents();
    for (const Input::Event& ev : events) {
        switch (ev.kind) {
            case Input::EventKind::Down:
                if (held_) release(engine, ev.position);  // a lost release: end the old press first
                press(engine, ev.position);
                break;
            case Input::EventKind::Move: move(ev.position); break;
            case Input::EventKind::Up: release(engine, ev.position); break;
            case Input::EventKind::Back: routeBackKey(engine); break;
        }
    }
    if (held_ && !worldPressedThisFrame_) {
        Object* o = world_.get();
        if (o && o->visibleInTree()) sendMouse(world_, MouseKind::Drag);
    }
}

void EventSystem::press(Engine& engine, Vec2 p) {
    held_ = true;
    dragging_ = false;
    pressPos_ = lastPos_ = lastDragPos_ = p;
    Object* hit = raycastUI(engine, p);
    hit_ = hit;
    if (hit) {
        down_ = bubble<PressHandler>(hit);
        up_ = bubble<ReleaseHandler>(hit);
        click_ = bubble<TapHandler>(hit);
        drag_ = bubble<DragHandler>(hit);
        clickAllowed_ = click_.get() != nullptr;
        PointerEvent data{p, {0, 0}, p, hit, hit, false};
        deliver<PressHandler>(down_, [&](PressHandler& h) { h.onPress(data); });
        return;
    }
    RayHit rh;
    if (engine.physics().castRay(engine, engine.camera().screenRay(p), rh)) {
        world_ = rh.object;
        worldPressedThisFrame_ = true;
        sendMouse(world_, MouseKind::Down);
    }
}

void EventSystem::move(Vec2 p) {
    if (!held_) return;
    if (!dragging_ && drag_ && (p - pressPos_).length() > dragThreshold) {
        dragging_ = true;
        PointerEvent data{p, p - lastDragPos_, pressPos_, hit_.get(), nullptr, true};
        // A drag taken by another object ends that object's press.
        if (up_ && up_.get() != drag_.get()) {
            Ref<Object> letGo = up_;
            up_.reset();
            deliver<ReleaseHandler>(letGo, [&](ReleaseHandler& h) { h.onRelease(data); });
        }
        clickAllowed_ = false;  // a drag is not a click
        deliver<DragStartHandler>(drag_, [&](DragStartHandler& h) { h.onDragStart(data); });
        dragTo(p);
    } else if (dragging_) {
        dragTo(p);
    }
    lastPos_ = p;
}

void EventSystem::dragTo(Vec2 p) {
    PointerEvent data{p, p - lastDragPos_, pressPos_, hit_.get(), nullptr, true};
    lastDragPos_ = p;
    deliver<DragHandler>(drag_, [&](DragHandler& h) { h.onDrag(data); });
}

void EventSystem::release(Engine& engine, Vec2 p) {
    if (!held_) return;
    if (dragging_ && !(p == lastDragPos_)) dragTo(p);  // the release point may not have been a move
    held_ = false;
    Object* under = raycastUI(engine, p);
    PointerEvent data{p, p - lastPos_, pressPos_, hit_.get(), under, dragging_};
    deliver<ReleaseHandler>(up_, [&](ReleaseHandler& h) { h.onRelease(data); });
    if (clickAllowed_ && click_ && bubble<TapHandler>(under) == click_.get())
        deliver<TapHandler>(click_, [&](TapHandler& h) { h.onTap(data); });
    if (dragging_) {
        data.delta = {0, 0};
        deliver<DragEndHandler>(drag_, [&](DragEndHandler& h) { h.onDragEnd(data); });
    }
    Ref<Object> world = world_;
    dragging_ = false;
    clickAllowed_ = false;
    hit_.reset();
    down_.reset();
    up_.reset();
    click_.reset();
    drag_.reset();
    world_.reset();
    sendMouse(world, MouseKind::Up);
}

}  // namespace cs
