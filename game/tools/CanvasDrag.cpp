#include "game/tools/CanvasDrag.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/FillUp.h"
#include "game/scenes/Marble.h"
#include "game/scenes/PopIt.h"
#include "game/tools/HandTextureController.h"

namespace cs {

namespace {

// The layer of the first scene that chooses its case when it starts (pop-it, fill-up, marble,
// in this order); none in the spray and acrylic scenes, whose layer is set with the entry.
Object* layerChosenByScene(Engine& engine) {
    if (PopIt* p = findFirst<PopIt>(engine)) return p->stickersLayer.get();
    if (FillUp* f = findFirst<FillUp>(engine)) return f->stickersLayer.get();
    if (Marble* m = findFirst<Marble>(engine)) return m->stickersLayer.get();
    return nullptr;
}

bool sceneChoosesItsCase(Engine& engine) {
    return findFirst<PopIt>(engine) || findFirst<FillUp>(engine) || findFirst<Marble>(engine);
}

// A charm hangs from a hook of the case (the layer's "KeyChainHook0", "KeyChainHook1" ...: the
// first free one), its ring at the hook, as large as the hook says, wherever it was dropped.
void hangFromCase(Object& charm, Object& layer) {
    int hung = 0;
    for (int i = 0; i < layer.childCount(); ++i) {
        Object& other = layer.child(i);
        if (&other == &charm || !other.visibleSelf()) continue;
        if (HandTextureController* d = other.get<HandTextureController>(); d && d->isKeyChain) ++hung;
    }
    Object* hook = layer.find("KeyChainHook" + std::to_string(hung));
    if (!hook) hook = layer.find("KeyChainHook0");
    if (!hook) return;
    const Vec2 size = hook->rectSize();
    charm.setSize(size);
    if (HandTextureController* d = charm.get<HandTextureController>()) d->maxSize = size.x * 1.25f;
    const Vec3 at = hook->localPosition();
    charm.setLocalPosition({at.x, at.y - size.y * 0.42f, 0});
}

}  // namespace

void CanvasDrag::onStart() {
    if (!sceneChoosesItsCase(engine())) return;
    Object* chosen = layerChosenByScene(engine());
    if (!chosen) {
        engine().log().error(object().name + ": the scene has chosen no sticker layer; the entry keeps its own");
        return;
    }
    stickersLayer = chosen;
}

void CanvasDrag::onPress(PointerEvent&) { pickUp(); }

void CanvasDrag::onDrag(PointerEvent& e) {
    if (is_draggable) follow(e);
}

void CanvasDrag::onDragEnd(PointerEvent&) { stopFollowing(); }

void CanvasDrag::onRelease(PointerEvent&) {
    if (!is_allowed_to_return) return;
    if (insideArea()) {
        engine().log().info("CLONE CREATED");
        placeDecoration();
    }
    goHome();
}

void CanvasDrag::placeDecoration() {
    if (!CloneTarget || !stickersLayer) {
        engine().log().error(object().name + " has no decoration to place or no layer to place it on");
        return;
    }
    SoundManager::call(engine(), &SoundManager::PlayApplySound);
    Object& copy = clone(*CloneTarget, object().position(), stickersLayer.get());
    copy.setLocalRotation(0);
    copy.setLocalScale({1, 1, 1});
    if (copy.childCount() > 1)
        if (Image* picture = copy.child(1).get<Image>())
            if (Image* mine = object().get<Image>()) picture->sprite = mine->sprite;
    if (!isKeyChain) return;
    if (HandTextureController* deco = copy.get<HandTextureController>()) deco->isKeyChain = true;
    hangFromCase(copy, *stickersLayer);
}

}  // namespace cs
