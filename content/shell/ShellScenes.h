#pragma once

namespace cs {
class Scene;
}

namespace cs::content {

void buildSplash(Scene& scene);
void buildConsent(Scene& scene);
// A scene that later work fills in: its name, a back button to the shop, the loading overlay.
void buildPlaceholder(Scene& scene, const char* title);

}  // namespace cs::content
