#pragma once

namespace cs {
class Scene;
class LoadingBar;
}

namespace cs::content {

// The overlay that covers scene changes: a full-screen cover with the filling bar and the large
// banner in the middle. It is drawn above everything of the scene and starts hidden.
LoadingBar& addLoadingOverlay(Scene& scene, bool withLargeBanner = true);

}  // namespace cs::content
