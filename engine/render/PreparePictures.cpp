/*
 * Walks the active and the kept scene's trees depth first and turns the components of four kinds
 * into requests to the renderer. Boxes come from an element's local size times its screen pixels
 * per unit, or for particles from the camera's scale alone. One shared filter then drops what
 * needs no file rasterised and rounds the rest to raster sizes.
 */
#include "engine/render/PreparePictures.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/RasterSize.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenMapping.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"

namespace cs {

namespace {

void ask(Renderer& r, const Sprite& sprite, float width, float height, SpriteFit fit) {
    // A texture made at run time has no file to rasterise, and an element scaled to zero gives a
    // zero box, which stops here.
    if (sprite.path.empty() || sprite.texture || width < 0.5f || height < 0.5f) return;
    r.preparePicture(sprite.path, pictureRasterSize(width), pictureRasterSize(height), fit);
}

// The sizes as the draw pass works them out for each kind of element.
void prepareObject(Renderer& r, const Camera& camera, const Object& o) {
    for (const auto& c : o.components()) {
        if (!c->alive()) continue;
        const Component* comp = c.get();
        if (auto* image = dynamic_cast<const Image*>(comp)) {
            ScreenMapping map = ScreenMapping::of(o, camera);
            Rect rect = o.localRect();
            // A rect 100 wide at 1.5 pixels per unit asks for 150 before rounding; without fabs a
            // negative side would fail the half-pixel test.
            ask(r, image->sprite, std::fabs(rect.w) * map.unitX(), std::fabs(rect.h) * map.unitY(),
                image->keepAspect ? SpriteFit::Contain : SpriteFit::Cover);
        } else if (auto* raw = dynamic_cast<const TextureImage*>(comp)) {
            ScreenMapping map = ScreenMapping::of(o, camera);
            Rect rect = o.localRect();
            ask(r, raw->texture, std::fabs(rect.w) * map.unitX(), std::fabs(rect.h) * map.unitY(), SpriteFit::Cover);
        } else if (auto* sprite = dynamic_cast<const WorldSprite*>(comp)) {
            ScreenMapping map = ScreenMapping::of(o, camera);
            ask(r, sprite->sprite, std::fabs(sprite->size.x) * map.unitX(), std::fabs(sprite->size.y) * map.unitY(),
                SpriteFit::Cover);
        } else if (auto* ps = dynamic_cast<const ParticleSystem*>(comp)) {
            // The largest size covers smaller particles too: sizeMax 0.5 at 100 pixels per unit
            // gives a 50-pixel box.
            float side = ps->sizeMax * camera.pixelsPerUnit();
            ask(r, ps->sprite, side, side, SpriteFit::Cover);
        }
    }
    for (const auto& child : o.children()) prepareObject(r, camera, *child);
}

}  // namespace

void preparePictures(Engine& engine, Renderer& renderer) {
    for (Scene* s : {&engine.scenes().active(), &engine.scenes().kept()})
        for (const auto& root : s->roots()) prepareObject(renderer, engine.camera(), *root);
}

}  // namespace cs
