/*
 * Measures an interface subtree and then renders it alone. drawnBounds gathers the world box of
 * what is visible; drawObjectPicture takes a scale from that box, centres a temporary camera on it
 * and draws the subtree through its own DrawList inside drawAside. Empty bounds, or a height or
 * maxWidth of zero or less, end it before any drawing.
 */
#include "engine/render/ObjectPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/input/Camera.h"
#include "engine/render/DrawElements.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphics.h"

namespace cs {

namespace {

bool drawsSomething(const Object& o) {
    for (const auto& c : o.components()) {
        if (!c->alive() || !c->enabled()) continue;
        if (dynamic_cast<const Image*>(c.get()) || dynamic_cast<const TextureImage*>(c.get()) ||
            dynamic_cast<const Text*>(c.get()))
            return true;
    }
    return false;
}

// Takes all four transformed corners, since under rotation any of them can be the extreme one. An
// object that draws nothing itself adds no rectangle, but its children are still visited.
void grow(const Object& o, float& x0, float& y0, float& x1, float& y1) {
    if (!o.visibleSelf()) return;
    if (o.hasRect() && drawsSomething(o)) {
        const WorldTransform t = o.worldTransform();
        const Rect r = o.localRect();
        for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
            const Vec3 w = t.apply({corner.x, corner.y, 0});
            x0 = std::min(x0, w.x);
            y0 = std::min(y0, w.y);
            x1 = std::max(x1, w.x);
            y1 = std::max(y1, w.y);
        }
    }
    for (const auto& child : o.children()) grow(*child, x0, y0, x1, y1);
}

}  // namespace

Rect drawnBounds(const Object& root) {
    // Inverted limits let the first corner set both ends; left untouched, they fail the test below
    // and give an empty rectangle.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    grow(root, x0, y0, x1, y1);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<Texture> drawObjectPicture(Renderer& renderer, const Object& root, int height, int maxWidth) {
    Rect bounds = drawnBounds(root);
    if (bounds.w <= 0 || bounds.h <= 0 || height <= 0 || maxWidth <= 0) return std::nullopt;
    // Wider than the picture may be: the height gives way so that all of it is seen.
    float pixelsPerUnit = static_cast<float>(height) / bounds.h;
    int width = static_cast<int>(std::ceil(bounds.w * pixelsPerUnit));
    if (width > maxWidth) {
        width = maxWidth;
        pixelsPerUnit = static_cast<float>(maxWidth) / bounds.w;
    }
    width = std::max(1, width);
    Camera camera;
    camera.screenSize = {static_cast<float>(width), static_cast<float>(height)};
    // Bounds of 4 by 2 at height 100 give 50 pixels per unit and width 200. With maxWidth 100 the
    // scale falls to 25 and halfHeight becomes 2, leaving one unit free above and below.
    camera.halfHeight = static_cast<float>(height) / pixelsPerUnit / 2;
    camera.position = {bounds.x + bounds.w / 2, bounds.y + bounds.h / 2, -10};
    return renderer.drawAside(width, height, [&] {
        DrawList list;
        list.begin(width, height);
        DrawContext ctx{renderer, camera, list};
        drawCanvasTree(ctx, root, 1);
        list.send(renderer, false);
    });
}

}  // namespace cs
