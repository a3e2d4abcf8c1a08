#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace cs {

class Object;
class Renderer;

// The world rectangle that an interface subtree's visible pictures and labels cover, as they
// stand now; w = 0 when nothing in it is drawn.
Rect drawnBounds(const Object& root);

// A picture of an interface subtree on its own, as it looks now (its pictures rasterised for
// this size), `height` pixels tall and as wide as its drawn bounds make it (at most
// `maxWidth`), on a transparent ground. Whatever is above the subtree (a dialogue fading in)
// does not touch it. Empty when nothing in it is drawn or the renderer cannot draw aside.
std::optional<Texture> drawObjectPicture(Renderer& renderer, const Object& root, int height, int maxWidth);

}  // namespace cs
