#pragma once

namespace cs::scenes {

// Names passed to the scene loader.
inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kMainMenuHome = "1_MainMenu";  // the dialogue manager's home and back
inline constexpr const char* kModeSelection = "ModeSelection";
// The ad service's consent scene; its name is a setting with this default.
inline constexpr const char* kConsentSceneKey = "ads.consentScene";
inline constexpr const char* kConsentSceneDefault = "AdsConsent";

}  // namespace cs::scenes
