/*
 * Turns the visible components of an object tree into textured pictures and triangles on the
 * context's draw list. drawCanvasTree walks the tree, gathers the fade, and hands each visible
 * node to drawObjectComponents, which picks the draw function by component type. Those functions
 * share one path: tint the colour, map the rectangle to the screen, ask the renderer for a texture
 * suited to the on-screen size, then add to the list. A node's own components are added before its
 * children's.
 */
#include "engine/render/DrawElements.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FillGeometry.h"
#include "engine/render/RasterSize.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenEdges.h"
#include "engine/render/ScreenMapping.h"
#include "engine/render/SoftDot.h"
#include "engine/ui/Graphics.h"

namespace cs {

namespace {

// Clamps before scaling, so values outside 0 to 1 cannot wrap in the byte; 0.5 becomes 128.
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// The fade scales alpha only; the colour channels are not premultiplied. An alpha that rounds to 0
// lets the callers stop early.
Color32 tint(Color c, float alpha) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)}; }

int rasterSize(float pixels) { return pictureRasterSize(pixels); }

// The picture of a sprite for a box of the given on-screen size.
RenderTexture textureOf(Renderer& r, const Sprite& sprite, float width, float height, SpriteFit fit) {
    // A texture held by the sprite wins over its path and ignores the requested size. A sprite
    // with neither gives an empty texture, for which the callers draw nothing.
    if (sprite.texture) return r.runtimeTexture(sprite.texture);
    if (sprite.path.empty()) return {};
    return r.spriteTexture(sprite.path, rasterSize(width), rasterSize(height), fit);
}

// The largest rectangle of the picture's aspect inside `r`, centred.
Rect containedRect(Rect r, const RenderTexture& tex) {
    // Sizes that are not positive leave the box as it is, which also keeps the divisions below
    // away from zero.
    if (tex.width <= 0 || tex.height <= 0 || r.w <= 0 || r.h <= 0) return r;
    float aspect = static_cast<float>(tex.width) / static_cast<float>(tex.height);
    if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        return {r.x + (r.w - w) / 2, r.y, w, r.h};
    }
    // A 200 x 100 picture in a 100 x 100 box has aspect 2, so it becomes 100 x 50 and is moved in
    // by 25 in y.
    float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) / 2, r.w, h};
}

// Unit-square triangles placed over a local rectangle; the picture's v runs top-down.
void emitUnitTriangles(DrawContext& ctx, const ScreenMapping& map, Rect r, const std::vector<Vec2>& unit,
                       Color32 color, RenderTexture tex) {
    if (unit.empty()) return;
    std::vector<Vertex> v;
    v.reserve(unit.size());
    for (Vec2 u : unit) v.push_back({map.apply({r.x + u.x * r.w, r.y + u.y * r.h}), color, {u.x, 1 - u.y}});
    ctx.list.triangles(tex, v.data(), static_cast<int>(v.size()));
}

// A quad of `size` pixels centred on `centre`, turned by `deg`, appended as two triangles.
void appendQuad(std::vector<Vertex>& out, Vec2 centre, Vec2 size, float deg, Color32 color) {
    float c = std::cos(deg2rad(deg)), s = std::sin(deg2rad(deg));
    // The half-width and half-height vectors, both turned by the angle; sums and differences with
    // the centre give the corners. At 0 degrees, a 10 x 10 quad around (50, 50) runs from (45, 45)
    // to (55, 55).
    Vec2 ax{c * size.x / 2, s * size.x / 2}, ay{-s * size.y / 2, c * size.y / 2};
    Vertex bl{centre - ax - ay, color, {0, 1}}, br{centre + ax - ay, color, {1, 1}};
    Vertex tr{centre + ax + ay, color, {1, 0}}, tl{centre - ax + ay, color, {0, 0}};
    out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}

}  // namespace

void drawImage(DrawContext& ctx, const Image& image, float alpha) {
    Color32 color = tint(image.color, alpha);
    if (color.a == 0) return;
    const Object& o = image.object();
    ScreenMapping map = ScreenMapping::of(o, ctx.camera);
    Rect r = o.localRect();
    // A rectangle may have a negative size, so its extent is measured without the sign. An image
    // under half a pixel either way is skipped before a texture is requested.
    float pxW = std::fabs(r.w) * map.unitX(), pxH = std::fabs(r.h) * map.unitY();
    if (pxW < 0.5f || pxH < 0.5f) return;

    RenderTexture tex;
    if (image.sprite) {
        // An image without a sprite goes on with an empty texture, whereas one whose texture is
        // unavailable is not drawn at all.
        tex = textureOf(ctx.renderer, image.sprite, pxW, pxH, image.keepAspect ? SpriteFit::Contain : SpriteFit::Cover);
        if (!tex) return;  // the renderer has logged why
        // Narrowed only after the texture was requested for the full box; the screen-edge
        // triangles, the fill and the plain picture below all use the narrowed rectangle.
        if (image.keepAspect) r = containedRect(r, tex);
    }
    if (image.toScreenEdges && ctx.camera.around.any()) {
        std::vector<Vertex> around = screenEdgeTriangles(map, r, ctx.camera.screenSize, ctx.camera.around, tex, color);
        ctx.list.beyondViewport(tex, around.data(), static_cast<int>(around.size()));
    }
    // A partly filled image is cut into triangles; a whole one is a picture the list can trim.
    if (image.filled && !(image.fillAmount >= 1)) {
        // The cut is made in the unit square and then stretched over r, so it does not depend on
        // the image's size. No triangles means nothing is added.
        emitUnitTriangles(ctx, map, r, fillTriangles(image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount),
                          color, tex);
        return;
    }
    ctx.list.picture(tex, map, r, color);
}

void drawRawImage(DrawContext& ctx, const TextureImage& raw, float alpha) {
    Color32 color = tint(raw.color, alpha);
    if (color.a == 0) return;
    const Object& o = raw.object();
    ScreenMapping map = ScreenMapping::of(o, ctx.camera);
    Rect r = o.localRect();
    RenderTexture tex;
    // Without a texture the rectangle is still added, with its colour alone.
    if (raw.texture) {
        tex = textureOf(ctx.renderer, raw.texture, std::fabs(r.w) * map.unitX(), std::fabs(r.h) * map.unitY(),
                        SpriteFit::Cover);
        if (!tex) return;
    }
    ctx.list.picture(tex, map, r, color);
}

namespace {

// Where a label lands: its picture and the local rectangle that picture covers.
struct TextPlacement {
    // Stays empty when there is nothing to show. In that case the local rectangle is not filled
    // in, so callers test the texture first.
    RenderTexture tex;
    Rect local;
    ScreenMapping map;
};

TextPlacement placeText(Renderer& renderer, const Camera& camera, const Text& text, Color32 fill) {
    TextPlacement out;
    const Object& o = text.object();
    out.map = ScreenMapping::of(o, camera);
    float pxPerUnit = out.map.unitY();
    // The font's height in screen pixels; below one pixel no picture is requested.
    float actualPx = text.fontSize * pxPerUnit;
    if (text.text.empty() || actualPx < 1) return out;

    // Rendered at a rounded-up size and scaled down by `k` on the GPU.
    TextStyle style;
    style.text = text.text;
    // The cap is applied before k is derived, so the placement stays right for huge text: k then
    // falls below 1 and the picture is scaled up instead.
    style.pixelSize = std::min(textBucket(actualPx), kMaxRasterPixels / 4);
    float k = static_cast<float>(style.pixelSize) / actualPx;
    style.bold = text.bold;
    // Always opaque, so a fade does not change the style; drawText applies the alpha when it adds
    // the picture.
    style.color = {fill.r, fill.g, fill.b, 255};
    style.align = text.align;
    Rect r = o.localRect();
    // The picture is laid out in its own texels, so local widths are multiplied by k as well. The
    // outline below is converted in the same way, and both are kept at 1 or more after rounding.
    if (text.wrap) style.wrapWidth = std::max(1, static_cast<int>(std::lround(std::fabs(r.w) * pxPerUnit * k)));
    if (text.outlineColor.a > 0 && text.outlineWidth > 0) {
        style.outlineColor = tint(text.outlineColor, 1);
        style.outlinePixels = std::max(1, static_cast<int>(std::lround(text.outlineWidth * pxPerUnit * k)));
    }
    out.tex = renderer.textTexture(style);
    if (!out.tex) return out;

    // Turns texels back into local units. With font size 20, 1.5 pixels per unit and a picture
    // size of 32, actualPx is 30 and k is 32/30, so one texel covers 0.625 units and a 320-texel
    // picture is 200 units wide.
    float localPerTexel = 1 / (pxPerUnit * k);
    float w = out.tex.width * localPerTexel, h = out.tex.height * localPerTexel;
    // Text wider than its box sticks out on the side away from its alignment. Centred text sticks
    // out evenly: 140 units in a box of 100 start 20 before its left edge.
    float x = text.align == TextAlign::Left    ? r.x
              : text.align == TextAlign::Right ? r.x + r.w - w
                                               : r.x + (r.w - w) / 2;
    out.local = {x, r.y + (r.h - h) / 2, w, h};
    return out;
}

}  // namespace

void drawText(DrawContext& ctx, const Text& text, float alpha) {
    Color32 fill = tint(text.color, alpha);
    if (text.text.empty() || fill.a == 0) return;
    TextPlacement p = placeText(ctx.renderer, ctx.camera, text, fill);
    if (!p.tex) return;
    // White, because the text and outline colours are already in the picture and tinting again
    // would darken them. The alpha fades both together.
    ctx.list.picture(p.tex, p.map, p.local, {255, 255, 255, fill.a});
}

Rect textScreenBox(Renderer& renderer, const Camera& camera, const Text& text) {
    // placeText takes no alpha from the fill, so the box is the same however far the label has
    // faded. A label without a picture gives an empty box.
    TextPlacement p = placeText(renderer, camera, text, tint(text.color, 1));
    if (!p.tex) return {};
    return screenBox(p.map, p.local);
}

Rect screenBox(const ScreenMapping& map, Rect local) {
    // All four corners are needed, since a turned rectangle can reach its extremes at any of them:
    // a square of side 10 turned by 45 degrees has a box about 14.1 wide.
    Vec2 corners[] = {map.apply({local.x, local.y}), map.apply({local.x + local.w, local.y}),
                      map.apply({local.x, local.y + local.h}), map.apply({local.x + local.w, local.y + local.h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void drawSpriteRenderer(DrawContext& ctx, const WorldSprite& sprite, float alpha) {
    Color32 color = tint(sprite.color, alpha);
    if (color.a == 0) return;
    ScreenMapping map = ScreenMapping::of(sprite.object(), ctx.camera);
    // Centred on the object's origin and sized by the component, not by the object's local
    // rectangle.
    Rect r{-sprite.size.x / 2, -sprite.size.y / 2, sprite.size.x, sprite.size.y};
    RenderTexture tex;
    if (sprite.sprite) {
        tex = textureOf(ctx.renderer, sprite.sprite, std::fabs(r.w) * map.unitX(), std::fabs(r.h) * map.unitY(),
                        SpriteFit::Cover);
        if (!tex) return;
    }
    ctx.list.picture(tex, map, r, color);
}

void drawParticles(DrawContext& ctx, const ParticleSystem& system, float alpha) {
    const auto& particles = system.particles();
    if (particles.empty()) return;
    float ppu = ctx.camera.pixelsPerUnit();
    float largest = 0;
    for (const auto& p : particles) largest = std::max(largest, p.size * ppu);
    // If even the largest particle is under half a pixel, the whole system is skipped.
    if (largest < 0.5f) return;
    // One picture for the whole system, made for its largest particle.
    RenderTexture tex = system.sprite ? textureOf(ctx.renderer, system.sprite, largest, largest, SpriteFit::Cover)
                                      : ctx.renderer.runtimeTexture(softDotTexture());
    if (!tex) return;
    std::vector<Vertex> v;
    // Six vertices per particle is the upper bound, as faded and empty ones are left out below.
    // All quads share one texture and go to the list in one call.
    v.reserve(particles.size() * 6);
    for (const auto& p : particles) {
        Color32 c = tint(p.color, alpha);
        if (c.a == 0 || p.size <= 0) continue;
        // Particle positions are taken as world coordinates and sizes scale with the camera alone;
        // the object's own transform is not applied here.
        Vec2 centre = ctx.camera.worldToScreen(p.position).xy();
        appendQuad(v, centre, {p.size * ppu, p.size * ppu}, p.rotation, c);
    }
    if (!v.empty()) ctx.list.triangles(tex, v.data(), static_cast<int>(v.size()));
}

void drawObjectComponents(DrawContext& ctx, const Object& object, float alpha) {
    for (const auto& c : object.components()) {
        // Visibility of the object itself is not tested here, so the caller must do that, as
        // drawCanvasTree does. Components of other types add nothing.
        if (!c->alive() || !c->enabled()) continue;
        Component* comp = c.get();
        if (auto* image = dynamic_cast<Image*>(comp)) drawImage(ctx, *image, alpha);
        else if (auto* raw = dynamic_cast<TextureImage*>(comp)) drawRawImage(ctx, *raw, alpha);
        else if (auto* text = dynamic_cast<Text*>(comp)) drawText(ctx, *text, alpha);
        else if (auto* sprite = dynamic_cast<WorldSprite*>(comp)) drawSpriteRenderer(ctx, *sprite, alpha);
        else if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) drawParticles(ctx, *ps, alpha);
    }
}

void drawCanvasTree(DrawContext& ctx, const Object& node, float alpha) {
    // Returning here leaves out the children too, so a hidden node hides its whole subtree.
    if (!node.visibleSelf()) return;
    // Runs before drawing, so a fade group covers its own node's components whatever their order.
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25. alpha is a by-value parameter, so
    // siblings are not affected.
    for (const auto& c : node.components())
        if (auto* group = dynamic_cast<FadeGroup*>(c.get()); group && group->alive() && group->enabled())
            alpha *= std::clamp(group->alpha, 0.f, 1.f);
    if (alpha <= 0) return;
    drawObjectComponents(ctx, node, alpha);
    for (const auto& child : node.children()) drawCanvasTree(ctx, *child, alpha);
}

}  // namespace cs
