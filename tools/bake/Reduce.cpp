/*
 * Redraws a picture from its SVG at a half, a quarter and an eighth of its size, and keeps the
 * smallest raster that still passes for the full one. Each candidate is judged by imitating the
 * GPU's stretch on the CPU and comparing pixel by pixel. A candidate that is too small, cannot be
 * drawn or differs too much ends the search.
 */
#include "tools/bake/Reduce.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace bake {

namespace {

// Whether `small`, stretched over full's size with bilinear filtering as the GPU does (texel
// centres, edges clamped), comes within kMaxError of `full` everywhere.
bool looksAlike(const Pixels& small, const Pixels& full) {
    const float sx = static_cast<float>(small.width) / full.width, sy = static_cast<float>(small.height) / full.height;
    auto texel = [&](int x, int y, int c) -> float {
        x = std::clamp(x, 0, small.width - 1);
        y = std::clamp(y, 0, small.height - 1);
        const uint8_t* p = small.rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(small.width) + static_cast<size_t>(x)) * 4;
        return c == 3 ? p[3] : p[c] * (p[3] / 255.f);
    };
    for (int y = 0; y < full.height; ++y) {
        // Maps a full-size pixel centre to texel space. From 8 rows to 16, y = 0 gives v = -0.25,
        // so y0 = -1 and fy = 0.75; texel() clamps both rows to 0.
        const float v = (y + 0.5f) * sy - 0.5f;
        const int y0 = static_cast<int>(std::floor(v));
        const float fy = v - y0;
        for (int x = 0; x < full.width; ++x) {
            const float u = (x + 0.5f) * sx - 0.5f;
            const int x0 = static_cast<int>(std::floor(u));
            const float fx = u - x0;
            const uint8_t* f = full.rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(full.width) + static_cast<size_t>(x)) * 4;
            for (int c = 0; c < 4; ++c) {
                const float top = texel(x0, y0, c) * (1 - fx) + texel(x0 + 1, y0, c) * fx;
                const float bottom = texel(x0, y0 + 1, c) * (1 - fx) + texel(x0 + 1, y0 + 1, c) * fx;
                const float got = top * (1 - fy) + bottom * fy;
                const float want = c == 3 ? f[3] : f[c] * (f[3] / 255.f);
                if (std::fabs(got - want) > kMaxError) return false;
            }
        }
    }
    return true;
}

}  // namespace

Pixels smallestAlike(const SvgPicture& svg, Pixels full) {
    Pixels best;
    for (int divisor = 2; divisor <= 8; divisor *= 2) {
        // Rounds up, so 101 pixels become 51, 26 and 13.
        const int w = (full.width + divisor - 1) / divisor, h = (full.height + divisor - 1) / divisor;
        if (w < kMinReducedSide || h < kMinReducedSide) break;
        Pixels small;
        std::string error;
        // The comparison is with `full`, not with the previous candidate, so errors do not add up
        // from step to step.
        if (!svg.raster(w, h, small, error) || !looksAlike(small, full)) break;
        best = std::move(small);
    }
    return best.width > 0 ? best : full;
}

}  // namespace bake
