#pragma once
#include "engine/render/Texture.h"
#include "sdk/paint/BrushSettings.h"

namespace cs::paint {

// What one canvas pixel becomes under the brush: the source is the paint colour or the
// pattern's pixel at the same canvas position (the pattern repeats from the canvas origin).
struct BrushPixel {
    Color32 paint{};
    const Texture* pattern = nullptr;  // none: solid colour
    BrushFlags flags{};

    Color32 source(int x, int y) const {
        if (!pattern) return paint;
        return pattern->get(x % pattern->width(), y % pattern->height());
    }
    // The new value of the pixel at (x, y) that holds `dst`.
    Color32 apply(Color32 dst, int x, int y) const;
};

}  // namespace cs::paint
