#include "engine/ui/UiHitTest.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"

namespace cs {

namespace {

// Whether one of the object's own living, switched-on components of this kind passes `test`.
template <class T, class Test>
bool anyOf(const Object& o, ComponentKind kind, Test test) {
    for (auto& c : o.components())
        if (c->is(kind) && c->alive() && c->enabled() && test(*static_cast<const T*>(c.get()))) return true;
    return false;
}

bool blocksNothing(const Object& o) {
    return anyOf<FadeGroup>(o, ComponentKind::FadeGroup, [](const FadeGroup& g) { return !g.blocksPointer; });
}

bool takesRaycasts(const Object& o) {
    return anyOf<Graphic>(o, ComponentKind::Graphic, [](const Graphic& g) { return g.takesPointer; });
}

Object* hitIn(Object& o, Vec3 world) {
    if (!o.visibleSelf() || !o.alive() || blocksNothing(o)) return nullptr;
    const auto& kids = o.children();
    for (size_t i = kids.size(); i-- > 0;)
        if (Object* h = hitIn(*kids[i], world)) return h;
    if (takesRaycasts(o) && o.localRect().contains(o.worldToLocal(world).xy())) return &o;
    return nullptr;
}

bool insideAny(const Object& o, const std::vector<Object*>& canvases) {
    for (const Object* p = o.parent(); p; p = p->parent())
        if (std::find(canvases.begin(), canvases.end(), p) != canvases.end()) return true;
    return false;
}

}  // namespace

std::vector<Object*> canvasesInDrawOrder(Engine& engine) {
    // The live canvases come in scene order, a parent before what it holds; a canvas inside a
    // canvas is drawn as part of its parent.
    std::vector<Object*> out;
    for (Component* c : engine.liveComponents(ComponentKind::Canvas)) {
        Object& o = c->object();
        if (!out.empty() && out.back() == &o) continue;  // a second canvas on one object
        if (!insideAny(o, out)) out.push_back(&o);
    }
    std::stable_sort(out.begin(), out.end(), [](Object* a, Object* b) { return a->drawOrder < b->drawOrder; });
    return out;
}

Object* raycastUI(Engine& engine, Vec2 screen) {
    Vec3 world = engine.camera().screenToWorld({screen.x, screen.y, 0});
    std::vector<Object*> canvases = canvasesInDrawOrder(engine);
    for (size_t i = canvases.size(); i-- > 0;)
        if (Object* h = hitIn(*canvases[i], world)) return h;
    return nullptr;
}

}  // namespace cs
