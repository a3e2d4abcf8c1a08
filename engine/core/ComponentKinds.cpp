/*
 * Works out a component's kind bits by trying a dynamic_cast to one engine type after another.
 * Object::add runs this once per component type and reuses the result for later components of that
 * type.
 */
#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/PointerEvents.h"

namespace cs {

ComponentKinds kindsOf(const Component& c) {
    // Bits add up: a class that is both a Graphic (bit 2) and a TapHandler (bit 6) gets 0x44.
    // Updating needs the static type, so Object::add joins it in.
    ComponentKinds k = 0;
    auto mark = [&](bool has, ComponentKind kind) {
        if (has) k |= kindBit(kind);
    };
    mark(dynamic_cast<const Collider*>(&c) != nullptr, ComponentKind::Collider);
    mark(dynamic_cast<const Canvas*>(&c) != nullptr, ComponentKind::Canvas);
    mark(dynamic_cast<const Graphic*>(&c) != nullptr, ComponentKind::Graphic);
    mark(dynamic_cast<const FadeGroup*>(&c) != nullptr, ComponentKind::FadeGroup);
    mark(dynamic_cast<const PressHandler*>(&c) != nullptr, ComponentKind::PressHandler);
    mark(dynamic_cast<const ReleaseHandler*>(&c) != nullptr, ComponentKind::ReleaseHandler);
    mark(dynamic_cast<const TapHandler*>(&c) != nullptr, ComponentKind::TapHandler);
    mark(dynamic_cast<const DragStartHandler*>(&c) != nullptr, ComponentKind::DragStartHandler);
    mark(dynamic_cast<const DragHandler*>(&c) != nullptr, ComponentKind::DragHandler);
    mark(dynamic_cast<const DragEndHandler*>(&c) != nullptr, ComponentKind::DragEndHandler);
    return k;
}

}  // namespace cs
