/*
 * Places a 9:16 viewport inside a window, maps output points into it and picks the first window
 * size. insideViewport tests the point toViewport returns, so both share one y flip.
 */
#include "engine/sdl/Letterbox.h"

#include <algorithm>

namespace cs::sdl {

Viewport fitPortrait(int outputWidth, int outputHeight) {
    int ow = std::max(1, outputWidth), oh = std::max(1, outputHeight);
    // Compare 9:16 in integers: wider than 9:16 gets bars left and right.
    Viewport vp;
    if (static_cast<long>(ow) * 16 > static_cast<long>(oh) * 9) {
        vp.h = oh;
        // For 1920 x 1080, 30720 > 9720: the height stays 1080, the width truncates to 607 and x
        // becomes 656.
        vp.w = std::max(1, static_cast<int>(static_cast<long>(oh) * 9 / 16));
    } else {
        vp.w = ow;
        vp.h = std::max(1, static_cast<int>(static_cast<long>(ow) * 16 / 9));
    }
    vp.x = (ow - vp.w) / 2;
    vp.y = (oh - vp.h) / 2;
    return vp;
}

Vec2 toViewport(const Viewport& vp, Vec2 output) {
    return {output.x - static_cast<float>(vp.x), static_cast<float>(vp.h) - (output.y - static_cast<float>(vp.y))};
}

bool insideViewport(const Viewport& vp, Vec2 output) {
    Vec2 v = toViewport(vp, output);
    // The flip turns the viewport's top edge into exactly vp.h, hence <= for y.
    return v.x >= 0 && v.y >= 0 && v.x < static_cast<float>(vp.w) && v.y <= static_cast<float>(vp.h);
}

WindowSize pickWindowSize(int usableWidth, int usableHeight) {
    static constexpr WindowSize kSizes[] = {{720, 1280}, {540, 960}, {450, 800}, {360, 640}};
    // Largest first, so the first fit wins; if none fits, 360 x 640 is returned anyway.
    for (WindowSize s : kSizes)
        if (s.w <= usableWidth && s.h <= usableHeight) return s;
    return kSizes[3];
}

}  // namespace cs::sdl
