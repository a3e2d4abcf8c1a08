/*
 * Answers the back key on a canvas with the click sound and the scene's BackButton, returning true
 * each time so the key counts as handled.
 */
#include "content/shell/ShellScenes.h"
#include "engine/core/Object.h"
#include "engine/ui/BackKey.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/Splash.h"

namespace cs::content {

void backKeyGoesBack(Object& canvas, BackButton& back) {
    BackButton* b = &back;
    canvas.add<BackKeyCallback>().answer = [b] {
        SoundManager::call(b->engine(), &SoundManager::PlayClickSound);  // as the back button sounds
        b->GoBack();
        return true;
    };
}

}  // namespace cs::content
