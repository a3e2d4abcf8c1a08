/*
 * Sizes a canvas root to 720 x 1280 units and scales it by 1/128, making it 10 world units tall.
 */
#include "engine/ui/Graphics.h"

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"

namespace cs {

float Canvas::scaleFactor() const { return engine().camera().screenSize.y / kReferenceHeight; }

void Canvas::onCreate() {
    Object& o = object();
    o.rect().sizeOffset = {kReferenceWidth, kReferenceHeight};
    o.setLocalScale({1 / kUnitsPerWorldUnit, 1 / kUnitsPerWorldUnit, 1});
}

}  // namespace cs
