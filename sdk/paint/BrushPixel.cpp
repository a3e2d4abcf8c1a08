/*
 * Works out the new colour of one pixel under a brush. Protected black is tested first, then
 * additive mode, which wins over alpha blending; with neither flag the brush colour replaces the
 * pixel, alpha included.
 */
#include "sdk/paint/BrushPixel.h"

#include <algorithm>

namespace cs::paint {

namespace {

uint8_t addSaturating(uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::min(255, a + b)); }

// Source over destination with straight (not premultiplied) alpha, rounded to nearest.
Color32 blendOver(Color32 dst, Color32 src) {
    const int sa = src.a, da = dst.a;
    const int outA255 = sa * 255 + da * (255 - sa);  // alpha times 255 * 255
    // Zero only when both alphas are zero; returning here avoids dividing by zero in mix.
    if (outA255 == 0) return {0, 0, 0, 0};
    auto mix = [&](int s, int d) {
        // Red 255 at alpha 128 over opaque black: 8323200 / 65025 gives 128.
        const int num = s * sa * 255 + d * da * (255 - sa);
        return static_cast<uint8_t>((num + outA255 / 2) / outA255);
    };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b),
            static_cast<uint8_t>((outA255 + 127) / 255)};
}

bool isOpaqueBlack(Color32 c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 255; }

}  // namespace

Color32 BrushPixel::combine(Color32 dst, int x, int y) const {
    if (!flags.paintOverBlack && isOpaqueBlack(dst)) return dst;
    Color32 src = source(x, y);
    if (flags.additiveColors)
        return {addSaturating(dst.r, src.r), addSaturating(dst.g, src.g), addSaturating(dst.b, src.b),
                addSaturating(dst.a, src.a)};
    if (flags.useBrushAlpha) return blendOver(dst, src);
    return src;
}

}  // namespace cs::paint
