#pragma once

namespace cs {
class Scene;
}

namespace cs::content {

struct ModeRow;

// The marble mode: a grid of marble patterns under the case, a skip button, then the add-ons.
void buildMarbleScene(Scene& scene, const ModeRow& row);

}  // namespace cs::content
