#include "content/Scenes.h"

#include "engine/runtime/SceneManager.h"

namespace cs::content {

void registerScenes(SceneManager& scenes) {
    scenes.registerScene(kFirstScene, [](Scene& s) { s.create("Empty"); });
}

}  // namespace cs::content
