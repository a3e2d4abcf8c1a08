/*
 * Turns the loaded scenes into one frame. collect flattens the object trees into a list, a stable
 * sort puts that list in drawOrder, and each entry then adds its geometry to a DrawList. The list
 * is sent only after the last entry, because later solid parts decide which earlier ones can be
 * left out.
 */
#include "engine/render/DrawPass.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/DrawElements.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"

namespace cs {

namespace {

// One thing ordered by drawOrder: a whole canvas tree, or one world component.
struct DrawItem {
    const Object* object;
    const Component* component;  // nullptr: the canvas tree rooted at `object`
    int order;
};

// Stops at an invisible object, so its whole subtree drops out. A canvas ends the walk even when
// it is disabled, so world sprites below one are not collected.
void collect(const Object& o, std::vector<DrawItem>& out) {
    if (!o.visibleSelf()) return;
    if (const Canvas* canvas = o.get<Canvas>()) {
        if (canvas->enabled()) out.push_back({&o, nullptr, o.drawOrder});
        return;  // its elements belong to its tree
    }
    for (const auto& c : o.components()) {
        if (!c->alive() || !c->enabled()) continue;
        if (dynamic_cast<const WorldSprite*>(c.get()) || dynamic_cast<const ParticleSystem*>(c.get()))
            out.push_back({&o, c.get(), o.drawOrder});
    }
    for (const auto& child : o.children()) collect(*child, out);
}

}  // namespace

DrawList::Counts drawScene(Engine& engine, Renderer& renderer, bool leaveOutHidden) {
    std::vector<DrawItem> items;
    // Active roots go in first, so at equal drawOrder the kept scene's objects are painted over
    // them.
    for (Scene* s : {&engine.scenes().active(), &engine.scenes().kept()})
        for (const auto& root : s->roots()) collect(*root, items);
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.order < b.order; });

    renderer.beginFrame(kSceneBackground);
    thread_local DrawList list;  // kept for its buffers
    Vec2 size = renderer.size();
    list.begin(static_cast<int>(size.x), static_cast<int>(size.y));
    DrawContext ctx{renderer, engine.camera(), list};
    for (const DrawItem& item : items) {
        if (!item.component) {
            drawCanvasTree(ctx, *item.object, 1);
        } else if (auto* sprite = dynamic_cast<const WorldSprite*>(item.component)) {
            drawSpriteRenderer(ctx, *sprite, 1);
        } else if (auto* ps = dynamic_cast<const ParticleSystem*>(item.component)) {
            drawParticles(ctx, *ps, 1);
        }
    }
    list.send(renderer, leaveOutHidden);
    renderer.endFrame();
    // Read after send, which resets the counts; with leaveOutHidden false they stay zero.
    return list.counts();
}

}  // namespace cs
