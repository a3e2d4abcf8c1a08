/*
 * Caches the live components of two scenes, whole and split by kind. Both getters pass through
 * refresh, which walks the trees only when the scenes' stamp has changed, so the contents behind a
 * returned reference can change at a later call.
 */
#include "engine/core/LiveComponents.h"

namespace cs {

const std::vector<Component*>& LiveComponents::all(Scene& active, Scene& kept) {
    refresh(active, kept);
    return all_;
}

const std::vector<Component*>& LiveComponents::ofKind(Scene& active, Scene& kept, ComponentKind kind) {
    refresh(active, kept);
    return byKind_[static_cast<size_t>(kind)];
}

void LiveComponents::refresh(Scene& active, Scene& kept) {
    Stamp now = stampOf(active, kept);
    if (made_ && now == stamp_) return;
    all_.clear();
    for (auto& list : byKind_) list.clear();
    for (Scene* s : {&active, &kept})
        for (auto& root : s->roots()) root->collectActive(all_);
    for (Component* c : all_)
        for (size_t k = 0; k < byKind_.size(); ++k)
            if (c->is(static_cast<ComponentKind>(k))) byKind_[k].push_back(c);
    stamp_ = now;
    made_ = true;
    ++rebuilds_;
}

}  // namespace cs
