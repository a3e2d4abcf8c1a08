#include "engine/ui/BackKey.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiHitTest.h"

namespace cs {

namespace {

bool switchedOff(const Object& o) {
    for (FadeGroup* g : o.getAll<FadeGroup>())
        if (g->alive() && g->enabled() && !g->interactable) return true;
    return false;
}

// The handlers of a tree, topmost first.
void collect(Object& o, std::vector<Ref<Component>>& out) {
    if (!o.alive() || !o.visibleSelf() || switchedOff(o)) return;
    const auto& kids = o.children();
    for (size_t i = kids.size(); i-- > 0;) collect(*kids[i], out);
    for (auto& c : o.components())
        if (c->alive() && c->isLive() && dynamic_cast<BackHandler*>(c.get())) out.emplace_back(c.get());
}

}  // namespace

bool routeBackKey(Engine& engine) {
    std::vector<Ref<Component>> handlers;
    std::vector<Object*> canvases = canvasesInDrawOrder(engine);
    for (size_t i = canvases.size(); i-- > 0;) collect(*canvases[i], handlers);
    // Then what lies outside the canvases: the roots that hold no canvas of their own.
    for (Scene* s : {&engine.scenes().kept(), &engine.scenes().active()})
        for (size_t i = s->roots().size(); i-- > 0;) {
            Object& root = *s->roots()[i];
            std::vector<Ref<Component>> mine;
            collect(root, mine);
            for (auto& h : mine)
                if (std::find(handlers.begin(), handlers.end(), h) == handlers.end()) handlers.push_back(h);
        }
    // A handler may destroy or switch off the ones after it; those are skipped.
    for (auto& h : handlers) {
        Component* c = h.get();
        if (!c || !c->isLive()) continue;
        if (dynamic_cast<BackHandler*>(c)->onBack()) return true;
    }
    return false;
}

}  // namespace cs
