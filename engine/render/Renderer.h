#pragma once

namespace cs {

// Draws textured triangles; implemented on SDL's renderer.
class Renderer {
public:
    virtual ~Renderer() = default;
};

}  // namespace cs
