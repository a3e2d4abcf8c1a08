#pragma once
#include "engine/core/Math.h"

namespace cs {

class Camera;
class DrawList;
class Object;
class Renderer;
class Image;
class TextureImage;
class Text;
class WorldSprite;
class ParticleSystem;
struct ScreenMapping;

// What one draw call of an element needs: the renderer for its pictures, the camera, and the
// frame's list the element's geometry goes into.
struct DrawContext {
    Renderer& renderer;
    const Camera& camera;
    DrawList& list;
};

// A canvas subtree in hierarchy order (parent before children), FadeGroup alpha multiplied down.
void drawCanvasTree(DrawContext& ctx, const Object& node, float alpha);
// Every visible component on one object, in the order they were added.
void drawObjectComponents(DrawContext& ctx, const Object& object, float alpha);

void drawImage(DrawContext& ctx, const Image& image, float alpha);
void drawRawImage(DrawContext& ctx, const TextureImage& raw, float alpha);
void drawText(DrawContext& ctx, const Text& text, float alpha);
void drawSpriteRenderer(DrawContext& ctx, const WorldSprite& sprite, float alpha);
void drawParticles(DrawContext& ctx, const ParticleSystem& system, float alpha);

// The viewport rectangle (pixels, y up) that a label's rendered picture covers, outline
// included; empty (w = 0) when nothing would be drawn. Laid out exactly as drawText lays it out.
Rect textScreenBox(Renderer& renderer, const Camera& camera, const Text& text);
// The axis-aligned viewport rectangle around a local rectangle.
Rect screenBox(const ScreenMapping& map, Rect local);

}  // namespace cs
