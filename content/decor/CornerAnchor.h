#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace cs::content {

// Keeps a control on a corner of its parent's rectangle while the parent is resized
// (the handles of a placed decoration's editing frame).
class CornerAnchor : public Component {
public:
    Vec2 corner{0.5f, 0.5f};  // -0.5 .. 0.5 across the parent, from its centre
    Vec2 offset{};
    void onUpdate() override { place(); }
    void onStart() override { place(); }

private:
    void place() {
        Object* p = object().parent();
        if (!p) return;
        Vec2 s = p->rectSize();
        object().setLocalPosition({s.x * corner.x + offset.x, s.y * corner.y + offset.y, 0});
    }
};

}  // namespace cs::content
