/*
 * Scrolls by moving the content object itself. Positions and limits are worked out in the
 * viewport's local space from freshly measured extents, so no scroll offset is stored; the
 * resulting shift is then applied in world space. Drags and normalised setters both end in
 * shiftContent, after clamping to the travel.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"

namespace cs {

Object& ScrollView::view() const { return viewport ? *viewport : object(); }

// Converting all four corners allows for scale or rotation between the two objects. On false the
// outputs stay unset, so callers must return.
bool ScrollView::extents(int axis, float& contentMin, float& contentSize, float& viewMin, float& viewSize) const {
    Object* c = content.get();
    if (!c) return false;
    Object& v = view();
    Rect cr = c->localRect();
    float lo = 0, hi = 0;
    bool first = true;
    for (Vec2 corner : {Vec2{cr.x, cr.y}, Vec2{cr.x + cr.w, cr.y}, Vec2{cr.x, cr.y + cr.h}, Vec2{cr.x + cr.w, cr.y + cr.h}}) {
        Vec3 inView = v.worldToLocal(c->localToWorld({corner, 0}));
        float k = axis == 0 ? inView.x : inView.y;
        lo = first ? k : std::min(lo, k);
        hi = first ? k : std::max(hi, k);
        first = false;
    }
    Rect vr = v.localRect();
    contentMin = lo;
    contentSize = hi - lo;
    viewMin = axis == 0 ? vr.x : vr.y;
    viewSize = axis == 0 ? vr.w : vr.h;
    return true;
}

float ScrollView::normalized(int axis) const {
    float cMin, cSize, vMin, vSize;
    if (!extents(axis, cMin, cSize, vMin, vSize)) return 0;
    float hidden = cSize - vSize;
    if (hidden <= 1e-4f) return 0;
    // Content 1000 long in a 400 viewport hides 600; with its low edge 300 below the view's, this
    // gives 0.5. The result is not clamped.
    return (vMin - cMin) / hidden;
}

void ScrollView::setNormalized(int axis, float v) {
    float cMin, cSize, vMin, vSize;
    if (!extents(axis, cMin, cSize, vMin, vSize)) return;
    float hidden = cSize - vSize;
    if (hidden <= 1e-4f) return;
    float wantedMin = vMin - std::clamp(v, 0.f, 1.f) * hidden;
    shiftContent(axis, wantedMin - cMin);
}

void ScrollView::shiftContent(int axis, float viewUnits) {
    Object* c = content.get();
    if (!c || viewUnits == 0) return;
    Object& v = view();
    Vec3 step = axis == 0 ? Vec3{viewUnits, 0, 0} : Vec3{0, viewUnits, 0};
    // Subtracting the transformed origin cancels the viewport's position, leaving a pure offset
    // with its rotation and scale.
    Vec3 worldStep = v.localToWorld(step) - v.localToWorld({0, 0, 0});
    c->setPosition(c->position() + worldStep);
}

void ScrollView::scrollBy(int axis, float viewUnits) {
    float cMin, cSize, vMin, vSize;
    if (!extents(axis, cMin, cSize, vMin, vSize)) return;
    float hidden = cSize - vSize;
    if (hidden <= 1e-4f) return;  // no travel along this axis
    // The content's low edge stays between vMin - hidden and vMin.
    float wanted = std::clamp(cMin + viewUnits, vMin - hidden, vMin);
    // With vMin 0, hidden 600 and cMin -580, a step of -50 is clamped to -600, so the content
    // moves only -20.
    shiftContent(axis, wanted - cMin);
}

void ScrollView::onDragStart(PointerEvent&) { dragging_ = true; }

void ScrollView::onDrag(PointerEvent& e) {
    if (!content) return;
    // Viewport pixels to world units, then into the viewport's own units.
    Camera& cam = engine().camera();
    Object& v = view();
    // The previous point is rebuilt from the event's delta, so no pointer position is kept between
    // drags.
    Vec3 from = cam.screenToWorld({e.position.x - e.delta.x, e.position.y - e.delta.y, 0});
    Vec3 to = cam.screenToWorld({e.position.x, e.position.y, 0});
    Vec3 d = v.worldToLocal(to) - v.worldToLocal(from);
    if (horizontal) scrollBy(0, d.x);
    if (vertical) scrollBy(1, d.y);
}

void ScrollView::onDragEnd(PointerEvent&) { dragging_ = false; }

}  // namespace cs
