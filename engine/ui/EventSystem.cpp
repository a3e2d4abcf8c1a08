#include "engine/ui/EventSystem.h"

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRaycaster.h"

namespace cs {

namespace {

template <class Handler>
bool hasHandler(const Object& o) {
    for (auto& c : o.components())
        if (c->alive() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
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
        if (!c->alive() || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(c)) call(*h);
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
            case MouseKind::Down: c->OnMouseDown(); break;
            case MouseKind::Drag: c->OnMouseDrag(); break;
            case MouseKind::Up: c->OnMouseUp(); break;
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
        }
    }
    if (held_ && !worldPressedThisFrame_) {
        Object* o = world_.get();
        if (o && o->activeInHierarchy()) sendMouse(world_, MouseKind::Drag);
    }
}

void EventSystem::press(Engine& engine, Vec2 p) {
    held_ = true;
    dragging_ = false;
    pressPos_ = lastPos_ = lastDragPos_ = p;
    Object* hit = raycastUI(engine, p);
    hit_ = hit;
    if (hit) {
        down_ = bubble<IPointerDownHandler>(hit);
        up_ = bubble<IPointerUpHandler>(hit);
        click_ = bubble<IPointerClickHandler>(hit);
        drag_ = bubble<IDragHandler>(hit);
        clickAllowed_ = click_.get() != nullptr;
        PointerEventData data{p, {0, 0}, p, hit, hit, false};
        deliver<IPointerDownHandler>(down_, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        return;
    }
    RaycastHit rh;
    if (engine.physics().Raycast(engine.camera().ScreenPointToRay(p), rh)) {
        world_ = rh.object;
        worldPressedThisFrame_ = true;
        sendMouse(world_, MouseKind::Down);
    }
}

void EventSystem::move(Vec2 p) {
    if (!held_) return;
    if (!dragging_ && drag_ && (p - pressPos_).length() > dragThreshold) {
        dragging_ = true;
        PointerEventData data{p, p - lastDragPos_, pressPos_, hit_.get(), nullptr, true};
        // A drag taken by another object ends that object's press.
        if (up_ && up_.get() != drag_.get()) {
            Ref<Object> letGo = up_;
            up_.reset();
            deliver<IPointerUpHandler>(letGo, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        }
        clickAllowed_ = false;  // a drag is not a click
        deliver<IBeginDragHandler>(drag_, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        dragTo(p);
    } else if (dragging_) {
        dragTo(p);
    }
    lastPos_ = p;
}

void EventSystem::dragTo(Vec2 p) {
    PointerEventData data{p, p - lastDragPos_, pressPos_, hit_.get(), nullptr, true};
    lastDragPos_ = p;
    deliver<IDragHandler>(drag_, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::release(Engine& engine, Vec2 p) {
    if (!held_) return;
    if (dragging_ && !(p == lastDragPos_)) dragTo(p);  // the release point may not have been a move
    held_ = false;
    Object* under = raycastUI(engine, p);
    PointerEventData data{p, p - lastPos_, pressPos_, hit_.get(), under, dragging_};
    deliver<IPointerUpHandler>(up_, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (clickAllowed_ && click_ && bubble<IPointerClickHandler>(under) == click_.get())
        deliver<IPointerClickHandler>(click_, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (dragging_) {
        data.delta = {0, 0};
        deliver<IEndDragHandler>(drag_, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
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
