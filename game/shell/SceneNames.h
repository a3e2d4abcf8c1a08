#pragma once
#include <string>

namespace cs {
class Engine;
class SceneManager;
}

namespace cs::scenes {

// Names passed to the scene loader.
inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kMainMenuHome = "1_MainMenu";  // the dialogue manager's home and back
inline constexpr const char* kModeSelection = "ModeSelection";
inline constexpr const char* kGallery = "Gallery";  // the player's finished cases
// The ad service's consent scene; its name is a setting with this default.
inline constexpr const char* kConsentSceneKey = "ads.consentScene";
inline constexpr const char* kConsentSceneDefault = "AdsConsent";

// Decides the consent scene's name when the scenes are registered, after all the game's own:
// the setting when it is a plain name that no scene has yet, otherwise the default, with one
// log line. A setting can so name a new consent scene but never replace one of the game's.
std::string acceptConsentScene(const SceneManager& registered);
// The name decided last (the default before any).
const std::string& consentScene(Engine& engine);

}  // namespace cs::scenes
