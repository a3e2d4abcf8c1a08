#include "game/tools/TapToPop.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphics.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/PopIt.h"

namespace cs {

void tapToPop::onPress(PointerEvent&) {
    // The image stops taking presses below; the flag also covers a press already on its way.
    if (popped_) return;
    popped_ = true;
    SoundManager::play(&SoundManager::popSound);
    if (object().childCount() > 0) object().child(0).setVisible(true);
    if (Image* img = object().get<Image>()) img->takesPointer = false;
    // The bubble gives under the finger and springs back flat.
    Object* bubble = &object();
    tween::kill(*bubble);
    tween::scale(*bubble, {0.84f, 0.84f, 1}, 0.06f).onComplete([bubble] {
        tween::scale(*bubble, {1, 1, 1}, 0.18f).ease(Ease::OutBack);
    });
    if (PopIt* scene = findFirst<PopIt>()) scene->PopCall();
}

}  // namespace cs
