#pragma once

namespace cs {
class Scene;
}

namespace cs::content {

struct ModeRow;

// The acrylic mode: a paint and the brush, glitter from the bottle, then stickers and a charm.
void buildAcrylicScene(Scene& scene, const ModeRow& row);

}  // namespace cs::content
