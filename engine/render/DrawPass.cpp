#include "engine/render/DrawPass.h"

namespace cs {

void drawScene(Engine&, Renderer&) {}

}  // namespace cs
