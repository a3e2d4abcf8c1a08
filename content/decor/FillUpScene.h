#pragma once

namespace cs {
class Scene;
}

namespace cs::content {

struct ModeRow;

// The fill-up mode: cells on the case, a colour grid under it and the syringe beside it, a skip
// button, then the add-ons.
void buildFillUpScene(Scene& scene, const ModeRow& row);

}  // namespace cs::content
