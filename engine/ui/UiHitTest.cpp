#include "engine/ui/UiHitTest.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"

namespace cs {

namespace {

bool enabledCanvas(const Object& o) {
    for (Canvas* c : o.getAll<Canvas>())
        if (c->alive() && c->enabled()) return true;
    return false;
}

bool blocksNothing(const Object& o) {
    for (FadeGroup* g : o.getAll<FadeGroup>())
        if (g->alive() && g->enabled() && !g->blocksPointer) return true;
    return false;
}

bool takesRaycasts(const Object& o) {
    for (Graphic* g : o.getAll<Graphic>())
        if (g->alive() && g->enabled() && g->takesPointer) return true;
    return false;
}

void collectCanvases(Object& o, std::vector<Object*>& out) {
    if (!o.visibleSelf() || !o.alive()) return;
    if (enabledCanvas(o)) {
        out.push_back(&o);
        return;  // a canvas inside a canvas is drawn as part of its parent
    }
    for (auto& c : o.children()) collectCanvases(*c, out);
}

Object* hitIn(Object& o, Vec3 world) {
    if (!o.visibleSelf() || !o.alive() || blocksNothing(o)) return nullptr;
    const auto& kids = o.children();
    for (size_t i = kids.size(); i-- > 0;)
        if (Object* h = hitIn(*kids[i], world)) return h;
    if (takesRaycasts(o) && o.localRect().contains(o.inverseTransformPoint(world).xy())) return &o;
    return nullptr;
}

}  // namespace

std::vector<Object*> canvasesInDrawOrder(Engine& engine) {
    std::vector<Object*> out;
    for (Scene* s : {&engine.scenes().active(), &engine.scenes().persistent()})
        for (auto& root : s->roots()) collectCanvases(*root, out);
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
