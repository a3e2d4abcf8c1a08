#pragma once
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace cs::paint {

enum class BrushShape { Disc };

// Which brush the strokes use: the paint colour, or the pattern picture given at set-up.
enum class BrushMode { SolidColor, Pattern };

// What a stroke point writes into its disc: the paint colour, or the pattern's own pixels.
enum class DrawMode { Solid, Pattern };

struct BrushFlags {
    bool additiveColors = false;  // add to the canvas (saturating) instead of replacing it
    bool paintOverBlack = true;   // when off, opaque black pixels are left as they are
    bool useLockMasks = false;    // kept for callers; this canvas has no lock masks
    bool useBrushAlpha = false;   // blend by the source alpha instead of writing it as is
};

// A brush colour as the canvas stores it: each channel clamped to 0..1, times 255, rounded to
// the nearest integer with halves going to the even one.
Color32 toColor32(Color c);

}  // namespace cs::paint
