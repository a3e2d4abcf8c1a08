#include "game/tools/CanvasDrag.h"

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
Object* layerChosenByScene() {
    if (PopIt* p = findFirst<PopIt>()) return p->stickersLayer.get();
    if (FillUp* f = findFirst<FillUp>()) return f->stickersLayer.get();
    if (Marble* m = findFirst<Marble>()) return m->stickersLayer.get();
    return nullptr;
}

bool sceneChoosesItsCase() { return findFirst<PopIt>() || findFirst<FillUp>() || findFirst<Marble>(); }

}  // namespace

void CanvasDrag::onStart() {
    if (!sceneChoosesItsCase()) return;
    Object* chosen = layerChosenByScene();
    if (!chosen) {
        logger().error(object().name + ": the scene has chosen no sticker layer; the entry keeps its own");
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
        logger().info("CLONE CREATED");
        placeDecoration();
    }
    goHome();
}

void CanvasDrag::placeDecoration() {
    if (!CloneTarget || !stickersLayer) {
        logger().error(object().name + " has no decoration to place or no layer to place it on");
        return;
    }
    SoundManager::call(&SoundManager::PlayApplySound);
    Object& copy = clone(*CloneTarget, object().position(), stickersLayer.get());
    copy.setLocalRotation(0);
    copy.setLocalScale({1, 1, 1});
    if (copy.childCount() > 1)
        if (Image* picture = copy.child(1).get<Image>())
            if (Image* mine = object().get<Image>()) picture->sprite = mine->sprite;
    if (isKeyChain)
        if (HandTextureController* deco = copy.get<HandTextureController>()) deco->isKeyChain = true;
}

}  // namespace cs
