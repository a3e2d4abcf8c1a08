#pragma once
#include "engine/render/Texture.h"
#include "sdk/paint/BrushSettings.h"

namespace cs::paint {

// What one canvas pixel becomes under the brush: the source is the paint colour or the
// pattern's pixel at the same canvas position (the pattern repeats from the canvas origin).
struct BrushPixel {
    Color32 paint{};
    const Texture* pattern = nullptr;  // none: solid colour
    const Texture* area = nullptr;     // where it may paint: the opaque pixels; none: everywhere
    BrushFlags flags{};

    Color32 source(int x, int y) const {
        if (!pattern) return paint;
        const int pw = pattern->width(), ph = pattern->height();
        // Most patterns are canvas-sized targets: skip the divisions when no wrap is needed.
        return pattern->get(x < pw ? x : x % pw, y < ph ? y : y % ph);
    }
    // The brush writes its source as it is, whatever the canvas holds.
    bool plain() const { return !flags.additiveColors && !flags.useBrushAlpha && flags.paintOverBlack; }
    bool mayPaint(int x, int y) const { return !area || area->get(x, y).a != 0; }
    // The new value of the pixel at (x, y) that holds `dst`.
    Color32 apply(Color32 dst, int x, int y) const {
        if (plain()) return source(x, y);
        return combine(dst, x, y);
    }

private:
    Color32 combine(Color32 dst, int x, int y) const;  // the flags that mix with the canvas
};

}  // namespace cs::paint
