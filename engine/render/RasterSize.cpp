/*
 * Rounds pixel sizes up to steps that widen as sizes grow, so that nearby sizes share one raster.
 */
#include "engine/render/RasterSize.h"

#include <algorithm>
#include <cmath>

namespace cs {

namespace {

int roundUpToSteps(float pixels, int exactUpTo, int stepsPerDoubling) {
    if (!(pixels > 1)) return 1;
    int px = static_cast<int>(std::ceil(pixels - 1e-3f));
    if (px <= exactUpTo) return px;
    int pow2 = 1;
    while (pow2 * 2 <= px) pow2 *= 2;
    // For 100 pixels and 8 steps, pow2 is 64 and step 8, giving 104.
    int step = pow2 / stepsPerDoubling;
    return (px + step - 1) / step * step;
}

}  // namespace

int pictureBucket(float pixels) { return roundUpToSteps(pixels, 16, 8); }
int textBucket(float pixels) { return roundUpToSteps(pixels, 32, 16); }
int pictureRasterSize(float pixels) { return std::min(pictureBucket(pixels), kMaxRasterPixels); }

}  // namespace cs
