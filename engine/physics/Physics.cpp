/*
 * Works out which collider pairs touch at a fixed step and tells the components of both objects
 * when a contact begins, lasts or ends. fixedStep copies the live colliders, tests them in pairs
 * and compares the outcome with contacts_, the list left by the step before. Messages go out only
 * once the new list is stored, because handlers may change the scene. colliderDestroyed works on
 * the same list between or during steps and ends the contacts of a single collider.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/BoxShape.h"
#include "engine/runtime/Engine.h"

namespace cs {

namespace {

enum class TriggerKind { Enter, Stay, Exit };

// Tells every living component of `to` about `other`. Handlers may add components, so the
// list is walked by index.
void tell(const Ref<Object>& to, const Ref<Object>& other, TriggerKind kind) {
    Object* o = to.get();
    if (!o) return;
    for (size_t i = 0; i < o->components().size(); ++i) {
        // An earlier handler may have destroyed the other object, so the reference is asked again
        // for each component and the telling stops once it is null.
        Object* x = other.get();
        if (!x) return;
        Component* c = o->components()[i].get();
        if (!c->alive()) continue;
        switch (kind) {
            case TriggerKind::Enter: c->onOverlapBegin(*x); break;
            case TriggerKind::Stay: c->onOverlapStay(*x); break;
            case TriggerKind::Exit: c->onOverlapEnd(*x); break;
        }
    }
}

void tellBoth(const Ref<Object>& a, const Ref<Object>& b, TriggerKind kind) {
    // When one object is already gone, neither side is told.
    if (!a || !b) return;
    tell(a, b, kind);
    tell(b, a, kind);
}

}  // namespace

void Collider::onDestroy() {
    engine().physics().colliderDestroyed(*this);
}

void Physics::fixedStep(Engine& engine) {
    // The live colliders in scene order, copied: the contact hooks below may change the trees.
    std::vector<Placed>& placed = placed_;
    placed.clear();
    for (Component* c : engine.liveComponents(ComponentKind::Collider)) {
        auto* col = static_cast<Collider*>(c);
        Placed p{col, &col->object(), col->is3D(), col->isTrigger, worldBoxOf(*col), {}, {}};
        // The bounds enclose the box as it is turned: a unit square at 45 degrees spans about 1.41
        // each way. They serve only to reject distant pairs cheaply.
        p.lo = p.hi = p.box.corners[0];
        for (const Vec2& k : p.box.corners) {
            p.lo = {std::min(p.lo.x, k.x), std::min(p.lo.y, k.y)};
            p.hi = {std::max(p.hi.x, k.x), std::max(p.hi.y, k.y)};
        }
        placed.push_back(p);
    }
    if (placed.empty() && contacts_.empty()) return;  // nothing touches and nothing ends

    struct Pair {
        Collider *a, *b;
    };
    std::vector<Pair> touching;
    // The inner loop starts after i, so a pair is tested once and never a collider with itself.
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed &a = placed[i], &b = placed[j];
            if (a.is3D != b.is3D || (!a.trigger && !b.trigger) || a.object == b.object) continue;
            // Apart along a screen axis: boxesOverlap would find the same and say no.
            if (a.hi.x < b.lo.x || b.hi.x < a.lo.x || a.hi.y < b.lo.y || b.hi.y < a.lo.y) continue;
            if (boxesOverlap(a.box, b.box, a.is3D)) touching.push_back({a.collider, b.collider});
        }

    // Scene order may have changed since the contact was recorded, so the two colliders match in
    // either order. Without this a lasting contact would end and begin again.
    auto same = [](const Contact& c, const Pair& p) {
        return (c.a.get() == p.a && c.b.get() == p.b) || (c.a.get() == p.b && c.b.get() == p.a);
    };
    std::vector<Contact> exits, stays, enters;
    // Marks the touching pairs that already had a contact; those left unmarked are entries. With
    // contacts AB and AC from the last step and AC and CD touching now, AB exits, AC stays and CD
    // enters.
    std::vector<bool> known(touching.size(), false);
    for (const Contact& c : contacts_) {
        auto it = std::find_if(touching.begin(), touching.end(), [&](const Pair& p) { return same(c, p); });
        if (it == touching.end()) {
            exits.push_back(c);
        } else {
            known[static_cast<size_t>(it - touching.begin())] = true;
            stays.push_back(c);
        }
    }
    for (size_t k = 0; k < touching.size(); ++k)
        if (!known[k]) {
            Pair p = touching[k];
            enters.push_back({p.a, p.b, &p.a->object(), &p.b->object()});
        }
    // Stored before any handler runs: a handler that destroys a collider comes back through
    // colliderDestroyed, which has to find this step's contacts. The loops below walk local lists,
    // so changes to contacts_ do not disturb them.
    contacts_ = stays;
    contacts_.insert(contacts_.end(), enters.begin(), enters.end());

    for (const Contact& c : exits) tellBoth(c.objectA, c.objectB, TriggerKind::Exit);
    for (const Contact& c : enters) tellBoth(c.objectA, c.objectB, TriggerKind::Enter);
    for (const Contact& c : stays) tellBoth(c.objectA, c.objectB, TriggerKind::Stay);
}

void Physics::colliderDestroyed(Collider& dying) {
    std::vector<Contact> ended;
    // Matches by address, so this has to run while references to the dying collider still resolve.
    auto involves = [&](const Contact& c) { return c.a.get() == &dying || c.b.get() == &dying; };
    for (const Contact& c : contacts_)
        if (involves(c)) ended.push_back(c);
    // The contacts are taken out before anyone is told, so a handler that destroys the surviving
    // collider does not end the same contact twice.
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), involves), contacts_.end());
    for (const Contact& c : ended) {
        bool aDies = c.a.get() == &dying;
        const Ref<Object>& survivor = aDies ? c.objectB : c.objectA;
        const Ref<Object>& gone = aDies ? c.objectA : c.objectB;
        tell(survivor, gone, TriggerKind::Exit);
    }
}

}  // namespace cs
