#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/Texture.h"
#include "sdk/paint/BrushPixel.h"

namespace cs::paint {

// Half the width of the disc's row at vertical offset dy: the largest dx with
// dx*dx + dy*dy < radius*radius, or -1 when the row is outside the disc.
int discHalfWidth(int radius, int dy);

// A pixel's four channels as one number, to compare them at once.
inline uint32_t channelsOf(Color32 c) {
    uint32_t v;
    std::memcpy(&v, &c, sizeof v);
    return v;
}

// Applies the brush to every canvas pixel whose squared distance from (cx, cy) is less than
// radius squared and that the brush's area lets it paint. Only pixels that really change are written (Texture::set marks just those
// dirty); onChange(index, before) hears of each one before it is written.
// Returns how many pixels changed.
template <class OnChange>
int stampDisc(Texture& canvas, int cx, int cy, int radius, const BrushPixel& brush, OnChange&& onChange) {
    const int w = canvas.width(), h = canvas.height();
    const auto& px = canvas.pixels();
    int changed = 0;
    auto write = [&](int x, int y, std::size_t index, Color32 before, Color32 after) {
        onChange(index, before);
        canvas.set(x, y, after);
        ++changed;
    };
    for (int dy = -radius + 1; dy < radius; ++dy) {
        const int y = cy + dy;
        if (y < 0 || y >= h) continue;
        const int half = discHalfWidth(radius, dy);
        if (half < 0) continue;
        const int x0 = cx - half < 0 ? 0 : cx - half;
        const int x1 = cx + half >= w ? w - 1 : cx + half;
        const std::size_t rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        if (brush.plain() && !brush.area) {
            // Most of a stroke goes over pixels it has already painted: the source row is read
            // straight from the colour or the pattern, and only the pixels that differ are written.
            const Color32* pattern = nullptr;
            int pw = 1;
            if (brush.pattern) {
                pw = brush.pattern->width();
                const int ph = brush.pattern->height();
                pattern = brush.pattern->pixels().data() + static_cast<std::size_t>(y < ph ? y : y % ph) * static_cast<std::size_t>(pw);
            }
            // One compare of the four channels at once.
            auto paint = [&](int x, Color32 after) {
                const Color32 before = px[rowStart + static_cast<std::size_t>(x)];
                if (channelsOf(after) != channelsOf(before))
                    write(x, y, rowStart + static_cast<std::size_t>(x), before, after);
            };
            if (!pattern)
                for (int x = x0; x <= x1; ++x) paint(x, brush.paint);
            else if (x1 < pw)  // a canvas-sized pattern: no wrap
                for (int x = x0; x <= x1; ++x) paint(x, pattern[x]);
            else
                for (int x = x0; x <= x1; ++x) paint(x, pattern[x < pw ? x : x % pw]);
            continue;
        }
        for (int x = x0; x <= x1; ++x) {
            if (!brush.mayPaint(x, y)) continue;
            const std::size_t index = rowStart + static_cast<std::size_t>(x);
            const Color32 before = px[index];
            const Color32 after = brush.apply(before, x, y);
            if (after == before) continue;
            write(x, y, index, before, after);
        }
    }
    return changed;
}

}  // namespace cs::paint
