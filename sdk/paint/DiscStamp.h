#pragma once
#include <cstddef>

#include "engine/render/Texture.h"
#include "sdk/paint/BrushPixel.h"

namespace cs::paint {

// Half the width of the disc's row at vertical offset dy: the largest dx with
// dx*dx + dy*dy < radius*radius, or -1 when the row is outside the disc.
int discHalfWidth(int radius, int dy);

// Applies the brush to every canvas pixel whose squared distance from (cx, cy) is less than
// radius squared. Only pixels that really change are written (Texture::set marks just those
// dirty); onChange(index, before) hears of each one before it is written.
// Returns how many pixels changed.
template <class OnChange>
int stampDisc(Texture& canvas, int cx, int cy, int radius, const BrushPixel& brush, OnChange&& onChange) {
    const int w = canvas.width(), h = canvas.height();
    const auto& px = canvas.pixels();
    int changed = 0;
    for (int dy = -radius + 1; dy < radius; ++dy) {
        const int y = cy + dy;
        if (y < 0 || y >= h) continue;
        const int half = discHalfWidth(radius, dy);
        if (half < 0) continue;
        const int x0 = cx - half < 0 ? 0 : cx - half;
        const int x1 = cx + half >= w ? w - 1 : cx + half;
        for (int x = x0; x <= x1; ++x) {
            const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
            const Color32 before = px[index];
            const Color32 after = brush.apply(before, x, y);
            if (after == before) continue;
            onChange(index, before);
            canvas.set(x, y, after);
            ++changed;
        }
    }
    return changed;
}

}  // namespace cs::paint
