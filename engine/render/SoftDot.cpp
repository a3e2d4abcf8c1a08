/*
 * Builds a 64 by 64 white picture whose alpha depends on the distance from its centre, once, on
 * the first call; later calls share that texture.
 */
#include "engine/render/SoftDot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace cs {

const std::shared_ptr<Texture>& softDotTexture() {
    static const std::shared_ptr<Texture> dot = [] {
        constexpr int kSize = 64;
        auto t = std::make_shared<Texture>(kSize, kSize, Color32{255, 255, 255, 0});
        auto& px = t->pixelsForWrite();
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Pixel centres map to -1..1, symmetric about the middle; corners lie beyond
                // distance 1 and clamp to zero alpha.
                float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // Solid to 55 % of the radius, then a smooth fall to nothing at the edge.
                float t01 = std::clamp((1 - d) / 0.45f, 0.f, 1.f);
                float a = t01 * t01 * (3 - 2 * t01);
                px[static_cast<size_t>(y) * kSize + x].a = static_cast<uint8_t>(std::lround(a * 255));
            }
        t->debugName = "soft dot";
        return t;
    }();
    return dot;
}

}  // namespace cs
