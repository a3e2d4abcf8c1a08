/*
 * Keeps a tree of owned objects, runs the life-cycle hooks of their components and works out world
 * transforms and rectangles from local values. Adding, moving, showing or hiding an object updates
 * the tree first, then tells the scene, then runs hooks where visibility in the tree changed. The
 * flags created_ and enableCalled_ are set before the hook they stand for, so a hook that
 * re-enters this code does not run twice. World values are not stored: each query walks up the
 * parents.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/EngineLink.h"
#include "engine/core/Log.h"

namespace cs {

namespace {
struct Affine : WorldTransform {
    Affine() = default;
    Affine(float a_, float b_, float c_, float d_, float tx_, float ty_, float z_) : WorldTransform{a_, b_, c_, d_, tx_, ty_, z_} {}
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
};

// Scales first, then turns, then moves. With scale (2, 1) and a turn of 90 degrees, the point (1,
// 0) becomes (2, 0), then (0, 2), and then pos is added.
Affine localMatrix(Vec3 pos, float rotDeg, Vec3 scale) {
    // Most objects are not turned: the cosine and sine of +0 are 1 and +0 exactly, no call needed.
    float cs_ = 1, sn = 0;
    // A rotation of -0 takes the long way, because its sine is -0 and the sign would otherwise be
    // lost.
    if (!(rotDeg == 0 && !std::signbit(rotDeg))) {
        const float r = deg2rad(rotDeg);
        cs_ = std::cos(r);
        sn = std::sin(r);
    }
    return {cs_ * scale.x, -sn * scale.y, sn * scale.x, cs_ * scale.y, pos.x, pos.y, pos.z};
}

// The result applies l first and p second, so the parent goes on the left. Depth is only added up;
// scale and rotation leave it alone.
Affine combine(const Affine& p, const Affine& l) {
    return {p.a * l.a + p.b * l.c, p.a * l.b + p.b * l.d, p.c * l.a + p.d * l.c, p.c * l.b + p.d * l.d,
            p.a * l.tx + p.b * l.ty + p.tx, p.c * l.tx + p.d * l.ty + p.ty, p.zOffset + l.zOffset};
}

Affine worldMatrix(const Object* o) {
    Affine m = localMatrix(o->localPosition(), o->localRotation(), o->localScale());
    for (const Object* p = o->parent(); p; p = p->parent())
        m = combine(localMatrix(p->localPosition(), p->localRotation(), p->localScale()), m);
    return m;
}

Affine parentMatrix(const Object* o) { return o->parent() ? worldMatrix(o->parent()) : Affine{}; }

// Subtracts the translation and applies the inverse 2x2 matrix. A determinant near zero has no
// usable inverse, so the answer is then the origin.
Vec2 invertApply(const WorldTransform& m, Vec2 w) {
    float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12f) return {0, 0};
    float x = w.x - m.tx, y = w.y - m.ty;
    return {(m.d * x - m.b * y) / det, (-m.c * x + m.a * y) / det};
}
}  // namespace

Vec3 WorldTransform::applyInverse(Vec3 world) const {
    Vec2 l = invertApply(*this, world.xy());
    return {l.x, l.y, world.z - zOffset};
}

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

Object* Object::find(const std::string& childName) const {
    for (auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

// Depth first, starting with this object: a match deep in an earlier child wins over a direct
// child that comes later.
Object* Object::findDeep(const std::string& descendantName) {
    if (name == descendantName) return this;
    for (auto& c : children_)
        if (Object* f = c->findDeep(descendantName)) return f;
    return nullptr;
}

// A root also gives 0, wherever it stands among the roots.
int Object::siblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::moveToFront() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == this; });
    if (it == sib.end()) return;
    // Moved out of its slot before the erase, which would otherwise destroy the object. The last
    // sibling is the last one visited by walks over the children.
    auto self = std::move(*it);
    sib.erase(it);
    sib.push_back(std::move(self));
    noteTreeChange();
}

Object& Object::addChild(const std::string& childName) { return adopt(std::make_unique<Object>(childName)); }

// Takes ownership. The parent and scene are set for the subtree before runCreate, so hooks already
// see the new place. A child that was created earlier is not created again, and one that is hidden
// waits for activate.
Object& Object::adopt(std::unique_ptr<Object> child) {
    Object& c = *child;
    bool wasLive = c.created_;
    c.parent_ = this;
    children_.push_back(std::move(child));
    c.attachTo(scene_);
    noteTreeChange();
    if (!wasLive && scene_ && scene_->live && c.visibleInTree()) c.runCreate();
    return c;
}

// Hands ownership to the caller and runs no hooks. Returns null when child is not a direct child
// of this object.
std::unique_ptr<Object> Object::removeChild(Object& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == &child; });
    if (it == children_.end()) return nullptr;
    auto out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    noteTreeChange();
    return out;
}

// newParent must lie outside this object's own subtree, or the walks up parent_ would never end.
void Object::setParent(Object* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    if (!newParent && !scene_) return;  // a detached tree has no root to move to
    // World values are read while the old parents are still linked; after the move they would come
    // out differently.
    Vec3 wp = position();
    float wr = rotation();
    Vec2 ws = worldScale();
    bool wasActive = visibleInTree();

    std::unique_ptr<Object> self;
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == this; });
        self = std::move(*it);
        sib.erase(it);
        noteTreeChange();
    } else if (scene_) {
        self = scene_->releaseRoot(*this);
    }
    if (!self) return;
    parent_ = nullptr;
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
        attachTo(newParent->scene_);
        noteTreeChange();
    } else {
        scene_->adoptRoot(std::move(self));
    }

    if (keepWorld) {
        Vec2 ps = parent_ ? parent_->worldScale() : Vec2{1, 1};
        float pr = parent_ ? parent_->rotation() : 0;
        // Divides out the new parent's scale: a world scale of 6 under a parent of 2 becomes 3
        // locally. Under a parent scale of 0 no local value could restore it, so 0 is stored.
        localScale_ = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, localScale_.z};
        localRot_ = wr - pr;
        setPosition(wp);
    }
    // Compared only once the move is complete, so hooks see the final position. A move between two
    // visible parents runs neither activate nor deactivate.
    bool nowActive = visibleInTree();
    if (wasActive && !nowActive) deactivate();
    if (!wasActive && nowActive) activate();
}

bool Object::visibleInTree() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->visibleSelf_) return false;
    return true;
}

void Object::setVisible(bool on) {
    if (on == visibleSelf_) return;
    // The whole chain is compared before and after, not just this flag: showing a child of a
    // hidden parent runs no hooks until the parent is shown.
    bool was = visibleInTree();
    visibleSelf_ = on;
    noteTreeChange();
    bool now = visibleInTree();
    if (was && !now) deactivate();
    if (!was && now) activate();
}

// Does nothing until the scene is live. The first showing goes through runCreate; later ones call
// onEnable, and onCreate just for components added while the object was hidden.
void Object::activate() {
    if (!scene_ || !scene_->live) return;
    if (!created_) {
        runCreate();
        return;
    }
    for (auto& c : components_) {
        if (!c->created_) {
            c->created_ = true;
            c->onCreate();
        }
        if (c->enabled_ && !c->enableCalled_ && c->alive()) {
            c->enableCalled_ = true;
            c->onEnable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->visibleSelf_) children_[i]->activate();
}

// Stops routines even for components that are not enabled. onDisable runs only where onEnable did,
// and created_ stays set, so the next showing does not repeat onCreate.
void Object::deactivate() {
    for (auto& c : components_) {
        if (scene_) scene_->link().stopRoutines(*c);
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->onDisable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->visibleSelf_) children_[i]->deactivate();
}

void Object::runCreate() {
    created_ = true;
    // Components added while onCreate runs are entered by enterComponent, so iterate by index.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.created_) {
            c.created_ = true;
            c.onCreate();
        }
        // Tested after onCreate because that hook may have disabled or destroyed the component or
        // hidden the object. If hidden, onEnable is left to the next activate.
        if (c.enabled_ && !c.enableCalled_ && c.alive() && visibleInTree()) {
            c.enableCalled_ = true;
            c.onEnable();
        }
    }
    // Children added by a hook above may already have been created through adopt, hence the
    // created_ test.
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->visibleSelf_ && !children_[i]->created_) children_[i]->runCreate();
}

// Called by add once the component is in the list. On a hidden object or in a scene that is not
// live, created_ stays false and a later runCreate or activate does the work.
void Object::enterComponent(Component& c) {
    noteTreeChange();
    if (scene_ && scene_->live && visibleInTree()) {
        c.created_ = true;
        c.onCreate();
        if (c.enabled_ && c.alive()) {
            c.enableCalled_ = true;
            c.onEnable();
        }
    }
}

// Children go before their parent, and onDisable before onDestroy. Components that were never
// created get no onDestroy.
void Object::runDestroy() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->runDestroy();
    for (auto& c : components_) {
        if (scene_) scene_->link().stopRoutines(*c);
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->onDisable();
        }
        if (c->created_) c->onDestroy();
    }
    // Marked dead only after all the hooks above, so during onDestroy the components of this
    // object still count as alive to one another.
    for (auto& c : components_) c->markDead();
    markDead();
    noteTreeChange();
}

// A hidden object ends the walk for its whole subtree.
void Object::collectActive(std::vector<Component*>& out) {
    if (!visibleSelf_) return;
    for (auto& c : components_)
        if (c->enabled_ && c->alive()) out.push_back(c.get());
    for (auto& ch : children_) ch->collectActive(out);
}

void Object::noteTreeChange() {
    if (scene_) scene_->noteChange();
}

// Each object holds its own scene pointer, so the whole subtree has to be updated.
void Object::attachTo(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->attachTo(s);
}

void Object::send(const std::string& message) {
    bool handled = false;
    // Goes on after a component has handled the message, so several can receive it. The loop is by
    // index because a handler may add components.
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->call(message)) handled = true;
    if (!handled && scene_) scene_->link().log().error("send: " + message + " has no receiver!");
}

// ---- transform ----

Vec3 Object::position() const {
    // The parent's matrix is enough: an object's own scale and rotation act around its position
    // and do not move it.
    Affine m = parentMatrix(this);
    Vec2 p = m.apply(localPos_.xy());
    return {p.x, p.y, m.zOffset + localPos_.z};
}

void Object::setPosition(Vec3 world) {
    Affine m = parentMatrix(this);
    // Under a parent that flattens the plane this gives (0, 0), so x and y of the requested
    // position are lost; depth is still kept.
    Vec2 l = invertApply(m, world.xy());
    localPos_ = {l.x, l.y, world.z - m.zOffset};
}

// Angles are summed and not wrapped: 350 under a parent at 20 gives 370.
float Object::rotation() const {
    float r = localRot_;
    for (const Object* p = parent_; p; p = p->parent_) r += p->localRot_;
    return r;
}

void Object::setRotation(float worldDeg) { localRot_ = worldDeg - (parent_ ? parent_->rotation() : 0.f); }

// Multiplies the scales axis by axis and ignores rotation, so with a turned child under an
// unevenly scaled parent it differs from what worldTransform does to points.
Vec2 Object::worldScale() const {
    Vec2 s{localScale_.x, localScale_.y};
    for (const Object* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y};
    return s;
}

// Affine's own apply for Vec2 hides the inherited one, so the base has to be named to carry depth
// along.
Vec3 Object::localToWorld(Vec3 local) const { return worldMatrix(this).WorldTransform::apply(local); }

Vec3 Object::worldToLocal(Vec3 world) const { return worldMatrix(this).applyInverse(world); }

WorldTransform Object::worldTransform() const { return worldMatrix(this); }

// ---- rectangle ----

Vec2 Object::rectSize() const {
    // The offset is added to the anchors' share of the parent: anchors 0 and 1 in a parent 800
    // wide with an offset of -20 give 780. Equal anchors leave the offset as the size.
    Vec2 size = rect_.sizeOffset;
    if (parent_ && parent_->hasRect_) {
        Vec2 ps = parent_->rectSize();
        size = size + Vec2{ps.x * (rect_.anchorMax.x - rect_.anchorMin.x), ps.y * (rect_.anchorMax.y - rect_.anchorMin.y)};
    }
    return size;
}

Rect Object::localRect() const {
    Vec2 s = rectSize();
    // The pivot sits at the local origin: a 100 by 40 rectangle with pivot (0.5, 0.5) starts at
    // (-50, -20).
    return {-rect_.pivot.x * s.x, -rect_.pivot.y * s.y, s.x, s.y};
}

namespace {
// The point in the parent's local space from which the anchor offset is measured. In a parent 800
// wide with a centred pivot, x runs from -400; both anchors at 1 give -400 + 800 = 400. Without a
// parent rectangle it is the origin, so the offset equals the local position.
Vec2 anchorReference(const Object& o) {
    const Object* p = o.parent();
    if (!p || !p->hasRect()) return {0, 0};
    Rect pr = p->localRect();
    const RectData& r = o.rect();
    Vec2 a{lerp(r.anchorMin.x, r.anchorMax.x, r.pivot.x), lerp(r.anchorMin.y, r.anchorMax.y, r.pivot.y)};
    return {pr.x + pr.w * a.x, pr.y + pr.h * a.y};
}
}  // namespace

Vec2 Object::anchorOffset() const { return localPos_.xy() - anchorReference(*this); }

void Object::setAnchorOffset(Vec2 p) {
    Vec2 ref = anchorReference(*this);
    localPos_.x = p.x + ref.x;
    localPos_.y = p.y + ref.y;
}

// The reverse of rectSize: 780 wanted with a stretch of 800 stores -20. Only the offset is kept,
// so a stretched element changes size again when its parent does.
void Object::setSize(Vec2 size) {
    hasRect_ = true;
    Vec2 stretch{0, 0};
    if (parent_ && parent_->hasRect_) {
        Vec2 ps = parent_->rectSize();
        stretch = {ps.x * (rect_.anchorMax.x - rect_.anchorMin.x), ps.y * (rect_.anchorMax.y - rect_.anchorMin.y)};
    }
    rect_.sizeOffset = size - stretch;
}

// Only queues the object through the link; outside a scene the call does nothing.
void destroy(Object& object) {
    if (Scene* s = object.scene()) s->link().destroyAtEndOfFrame(object);
}
void destroy(Component& component) {
    if (Scene* s = component.object().scene()) s->link().destroyAtEndOfFrame(component);
}

}  // namespace cs
