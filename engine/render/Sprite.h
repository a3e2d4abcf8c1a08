#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace cs {

// A picture to draw: an asset file (SVG or PNG, path relative to the asset folder, rasterised at
// the size it is drawn) or a texture made at run time.
struct Sprite {
    std::string path;
    std::shared_ptr<Texture> texture;

    Sprite() = default;
    Sprite(const char* p) : path(p) {}
    Sprite(std::string p) : path(std::move(p)) {}
    Sprite(std::shared_ptr<Texture> t) : texture(std::move(t)) {}

    explicit operator bool() const { return !path.empty() || texture != nullptr; }
    bool operator==(const Sprite& o) const { return path == o.path && texture == o.texture; }
};

}  // namespace cs
