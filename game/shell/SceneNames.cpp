/*
 * Chooses the consent scene's name from the settings and keeps it per engine, in a service that
 * starts out with the default. acceptConsentScene compares the setting with the scenes registered
 * so far, so its result depends on when it is called; consentScene only reads what was decided.
 */
#include "game/shell/SceneNames.h"

#include <cctype>

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneManager.h"

namespace cs::scenes {

namespace {

// The consent scene accepted for the running game.
struct ConsentScene {
    std::string name = kConsentSceneDefault;
};

std::string& decided(Engine& engine) { return engine.services().get<ConsentScene>().name; }

bool plainName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    // Taking each character as unsigned char keeps isalnum defined for bytes above 127.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

}  // namespace

std::string acceptConsentScene(const SceneManager& registered) {
    Engine& engine = registered.engine();
    std::string name = engine.settings().getString(kConsentSceneKey, kConsentSceneDefault);
    // The default skips both checks, so it is accepted even if a scene of that name is already
    // registered.
    bool sound = name == kConsentSceneDefault || (plainName(name) && !registered.has(name));
    if (!sound) {
        engine.log().error(std::string("Settings: \"") + kConsentSceneKey + "\" = \"" + name +
                                      "\" does not name a consent scene; using \"" + kConsentSceneDefault + "\"");
        name = kConsentSceneDefault;
    }
    decided(engine) = name;
    return name;
}

const std::string& consentScene(Engine& engine) { return decided(engine); }

}  // namespace cs::scenes
