#pragma once
#include <string>

namespace cs::scenes {

// Names passed to the scene loader.
inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kMainMenuHome = "1_MainMenu";  // the dialogue manager's home and back
inline constexpr const char* kModeSelection = "ModeSelection";
// The ad service's consent scene; its name is a setting with this default.
inline constexpr const char* kConsentSceneKey = "ads.consentScene";
inline constexpr const char* kConsentSceneDefault = "AdsConsent";

// The game's own scenes, which a setting may never turn into the consent scene.
inline constexpr const char* kGameScenes[] = {kSplash, kMainMenu, kMainMenuHome, kModeSelection,
                                              kSpray,  kAcrylic,  kPopit,        kFillUp, kMarble};

// The consent scene's name from the settings. A name that is empty, not a plain name, or one of
// the game's scenes is refused for the default; `report` writes one log line about it.
std::string consentSceneName(bool report);

}  // namespace cs::scenes
