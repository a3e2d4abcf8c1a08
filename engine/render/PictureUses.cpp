/*
 * Reports which picture files a scene refers to and how many pixels each would cover under the
 * given camera. walk descends from each root and works out a box per picture component, and report
 * filters the boxes before calling the caller's function. Nothing is merged, so one path can be
 * reported several times at different sizes.
 */
#include "engine/render/PictureUses.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Camera.h"
#include "engine/render/ScreenMapping.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/PictureChoices.h"

namespace cs {

namespace {

using UseFn = std::function<void(const PictureUse&)>;

// Skips sprites without a path, sprites that carry a texture, and boxes under half a pixel either
// way.
void report(const UseFn& use, const Sprite& sprite, float width, float height, SpriteFit fit) {
    if (sprite.path.empty() || sprite.texture || width < 0.5f || height < 0.5f) return;
    use(PictureUse{sprite.path, width, height, fit});
}

// Tests alive but neither visibility nor enabled, so pictures that are hidden now are reported
// too.
void walk(const Camera& camera, const Object& o, const UseFn& use) {
    for (const auto& c : o.components()) {
        if (!c->alive()) continue;
        const Component* comp = c.get();
        if (auto* image = dynamic_cast<const Image*>(comp)) {
            ScreenMapping map = ScreenMapping::of(o, camera);
            Rect rect = o.localRect();
            // Without fabs a rectangle of negative width would fail the size test in report: -100
            // at unitX 0.5 counts as 50 pixels.
            const float w = std::fabs(rect.w) * map.unitX(), h = std::fabs(rect.h) * map.unitY();
            const SpriteFit fit = image->keepAspect ? SpriteFit::Contain : SpriteFit::Cover;
            report(use, image->sprite, w, h, fit);
            // What the image may be switched to, at the same box.
            if (auto* choices = o.get<PictureChoices>())
                for (const Sprite& choice : choices->pictures) report(use, choice, w, h, fit);
        } else if (auto* raw = dynamic_cast<const TextureImage*>(comp)) {
            ScreenMapping map = ScreenMapping::of(o, camera);
            Rect rect = o.localRect();
            report(use, raw->texture, std::fabs(rect.w) * map.unitX(), std::fabs(rect.h) * map.unitY(), SpriteFit::Cover);
        } else if (auto* sprite = dynamic_cast<const WorldSprite*>(comp)) {
            ScreenMapping map = ScreenMapping::of(o, camera);
            report(use, sprite->sprite, std::fabs(sprite->size.x) * map.unitX(), std::fabs(sprite->size.y) * map.unitY(),
                   SpriteFit::Cover);
        } else if (auto* ps = dynamic_cast<const ParticleSystem*>(comp)) {
            // Takes the largest particle as a square, without the object's scale: sizeMax 0.5 at
            // 100 pixels per unit gives 50 by 50.
            float side = ps->sizeMax * camera.pixelsPerUnit();
            report(use, ps->sprite, side, side, SpriteFit::Cover);
        }
    }
    for (const auto& child : o.children()) walk(camera, *child, use);
}

}  // namespace

void forEachPictureUse(const Scene& scene, const Camera& camera, const UseFn& use) {
    for (const auto& root : scene.roots()) walk(camera, *root, use);
}

}  // namespace cs
