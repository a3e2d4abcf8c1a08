#pragma once

namespace cs {
class Scene;
}

namespace cs::content {

struct ModeRow;

// The spray mode: glue, a spray colour and the hair dryer, then stickers and a charm.
void buildSprayScene(Scene& scene, const ModeRow& row);

}  // namespace cs::content
