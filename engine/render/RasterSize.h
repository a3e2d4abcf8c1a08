#pragma once

namespace cs {

// Sizes at which pictures and labels are rasterised. A few sizes per doubling, rounded up, so
// that small changes (a scale tween, a breathing button) reuse what is already made and the GPU
// scales the rest down a little.
int pictureBucket(float pixels);  // at most 12.5 % above, at least 1
int textBucket(float pixels);     // at most about 6 % above, at least 1

inline constexpr int kMaxRasterPixels = 4096;
// The side a picture drawn `pixels` wide (or high) is asked for at: its bucket, capped.
int pictureRasterSize(float pixels);

}  // namespace cs
