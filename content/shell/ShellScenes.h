#pragma once

namespace cs {
class Object;
class Scene;
class BackButton;
}

namespace cs::content {

void buildSplash(Scene& scene);
void buildConsent(Scene& scene);
// A scene that later work fills in: its name, a back button to the shop, the loading overlay.
void buildPlaceholder(Scene& scene, const char* title);
// The back key on this canvas does what the scene's back button does.
void backKeyGoesBack(Object& canvas, BackButton& back);

}  // namespace cs::content
