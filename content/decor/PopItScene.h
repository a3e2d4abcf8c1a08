#pragma once

namespace cs {
class Scene;
}

namespace cs::content {

struct ModeRow;

// The pop-it mode: spray the unpainted pop-it case, pop its bubbles, then stickers and a charm.
void buildPopItScene(Scene& scene, const ModeRow& row);

}  // namespace cs::content
