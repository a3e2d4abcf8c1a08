#pragma once
#include <string>

namespace cs {
class SceneManager;
}

namespace cs::content {

// The name of the first scene of the build.
inline constexpr const char* kFirstScene = "Splash";

// Registers every scene of the game with the scene manager.
void registerScenes(SceneManager& scenes);

}  // namespace cs::content
