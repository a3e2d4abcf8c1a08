#pragma once
#include "tools/bake/SvgRaster.h"

namespace bake {

// A picture with little detail (a dim, a soft gradient, a flat panel) looks the same drawn
// from a raster a half, a quarter or an eighth of its size, stretched by the GPU's filtering.
// Returns the smallest such raster (within kMaxError of every channel, colour weighted by
// alpha, of `full`), else `full` itself.
Pixels smallestAlike(const SvgPicture& svg, Pixels full);

inline constexpr int kMaxError = 3;      // of 255
inline constexpr int kMinReducedSide = 8;

}  // namespace bake
