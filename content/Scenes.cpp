#include "content/Scenes.h"

#include "content/shell/ShellScenes.h"
#include "content/decor/SprayScene.h"
#include "content/shop/MainMenuScene.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneManager.h"
#include "game/shell/SceneNames.h"

namespace cs::content {

void registerScenes(SceneManager& scenes) {
    scenes.registerScene(scenes::kSplash, buildSplash);
    scenes.registerScene(scenes::kMainMenu, buildMainMenu);
    scenes.registerScene(scenes::kMainMenuHome, buildMainMenu);
    scenes.registerScene(scenes::kModeSelection, buildModeSelection);
    scenes.registerScene(scenes::kSpray, buildSprayScene);
    // Scenes that later work fills in: each can be walked through and left with its back button.
    struct Placeholder {
        const char* name;
        const char* title;
    };
    static const Placeholder kPlaceholders[] = {
        {scenes::kAcrylic, "Acrylic"},         {scenes::kPopit, "Pop-it"},
        {scenes::kFillUp, "Fill-up"},          {scenes::kMarble, "Marble"},
    };
    for (const Placeholder& p : kPlaceholders) {
        const char* title = p.title;
        scenes.registerScene(p.name, [title](Scene& s) { buildPlaceholder(s, title); });
    }
    scenes.registerScene(Engine::current().settings().getString(scenes::kConsentSceneKey, scenes::kConsentSceneDefault),
                         buildConsent);
}

}  // namespace cs::content
