#include "game/shell/SceneNames.h"

#include <cctype>

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"

namespace cs::scenes {

namespace {

bool plainName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

bool gameScene(const std::string& name) {
    for (const char* scene : kGameScenes)
        if (name == scene) return true;
    return false;
}

}  // namespace

std::string consentSceneName(bool report) {
    std::string name = Engine::current().settings().getString(kConsentSceneKey, kConsentSceneDefault);
    if (plainName(name) && !gameScene(name)) return name;
    if (report)
        Engine::current().log().error(std::string("Settings: \"") + kConsentSceneKey + "\" = \"" + name +
                                      "\" does not name a consent scene; using \"" + kConsentSceneDefault + "\"");
    return kConsentSceneDefault;
}

}  // namespace cs::scenes
