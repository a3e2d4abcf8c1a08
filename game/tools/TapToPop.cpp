#include "game/tools/TapToPop.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphics.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/PopIt.h"

namespace cs {

namespace {

bool stillUp(const Object& o, const tapToPop*& pop) {
    pop = o.get<tapToPop>();
    const Image* img = o.get<Image>();
    return pop && pop->alive() && pop->enabled() && !pop->popped() && img && img->enabled() && img->takesPointer &&
           o.visibleInTree();
}

}  // namespace

tapToPop* tapToPop::nearestAt(const Object& bubble, Vec3 world) {
    const Object* parent = bubble.parent();
    tapToPop* best = nullptr;
    float bestDistance = 0;
    auto consider = [&](const Object& o) {
        const tapToPop* pop = nullptr;
        if (!stillUp(o, pop) || !o.localRect().contains(o.worldToLocal(world).xy())) return;
        const Vec3 d = o.position() - world;
        const float distance = d.x * d.x + d.y * d.y;
        if (!best || distance < bestDistance) best = const_cast<tapToPop*>(pop), bestDistance = distance;
    };
    if (!parent) {
        consider(bubble);
        return best;
    }
    for (const auto& sibling : parent->children()) consider(*sibling);
    return best;
}

void tapToPop::onPress(PointerEvent& e) {
    // The press may belong to a nearer neighbour whose area overlaps this one's.
    const Vec3 world = engine().camera().screenToWorld({e.position.x, e.position.y, 0});
    tapToPop* target = nearestAt(object(), world);
    if (!target && !popped_) target = this;  // a press exactly on the edge of this area
    if (target) target->pop();
}

void tapToPop::pop() {
    // The image stops taking presses below; the flag also covers a press already on its way.
    if (popped_) return;
    popped_ = true;
    SoundManager::play(engine(), &SoundManager::popSound);
    if (object().childCount() > 0) object().child(0).setVisible(true);
    if (Image* img = object().get<Image>()) img->takesPointer = false;
    // The bubble gives under the finger and springs back flat.
    Object* bubble = &object();
    tween::kill(*bubble);
    tween::scale(*bubble, {0.84f, 0.84f, 1}, 0.06f).onComplete([bubble] {
        tween::scale(*bubble, {1, 1, 1}, 0.18f).ease(Ease::OutBack);
    });
    if (PopIt* scene = findFirst<PopIt>(engine())) scene->PopCall();
}

}  // namespace cs
