#include "content/Scenes.h"

#include "content/PictureVariants.h"
#include "content/shell/ShellScenes.h"
#include "content/gallery/GalleryScene.h"
#include "content/modes/ModeTable.h"
#include "content/shop/MainMenuScene.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneManager.h"
#include "game/presentation/SoundSwitches.h"
#include "game/shell/SceneNames.h"

namespace cs::content {

void registerScenes(SceneManager& scenes) {
    // The player's sound switches hold from the first scene on.
    soundSwitches::applyStored(scenes.engine());
    scenes.registerScene(scenes::kSplash, buildSplash);
    scenes.registerScene(scenes::kMainMenu, buildMainMenu);
    scenes.registerScene(scenes::kMainMenuHome, buildMainMenu);
    scenes.registerScene(scenes::kModeSelection, buildModeSelection);
    scenes.registerScene(scenes::kGallery, buildGallery);
    // A mode not built yet can be walked through and left with its back button.
    for (const ModeRow& row : modeRows()) {
        const ModeRow* r = &row;
        if (row.build)
            scenes.registerScene(row.scene, [r](Scene& s) { r->build(s, *r); });
        else
            scenes.registerScene(row.scene, [r](Scene& s) { buildPlaceholder(s, r->label); });
    }
    scenes.registerScene(scenes::acceptConsentScene(scenes), buildConsent);
    // Which of a scene's baked pictures the game's state asks for.
    scenes.setPictureVariants(currentPictureVariants);
}

}  // namespace cs::content
