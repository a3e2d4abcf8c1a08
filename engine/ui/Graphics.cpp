#include "engine/ui/Graphics.h"

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"

namespace cs {

float Canvas::scaleFactor() const { return Engine::current().camera().screenSize.y / kReferenceHeight; }

void Canvas::Awake() {
    Object& o = gameObject();
    o.rect().sizeDelta = {kReferenceWidth, kReferenceHeight};
    o.setLocalScale({1 / kUnitsPerWorldUnit, 1 / kUnitsPerWorldUnit, 1});
}

}  // namespace cs
