#pragma once

namespace cs {
class Scene;
}

namespace cs::content {

// The gallery of the player's finished cases, reached from the shop front.
void buildGallery(Scene& scene);

}  // namespace cs::content
