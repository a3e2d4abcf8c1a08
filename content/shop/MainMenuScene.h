#pragma once

namespace cs {
class Scene;
}

namespace cs::content {

// The shop front: the interior with its upgrade levels, the desk, customers, the coin balance,
// the upgrade panel, the rewarded-video panel and the shared dialogues.
void buildMainMenu(Scene& scene);
void buildModeSelection(Scene& scene);

}  // namespace cs::content
