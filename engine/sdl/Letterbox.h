#pragma once
#include "engine/core/Math.h"

namespace cs::sdl {

// Where the portrait viewport sits in a window's output: the largest 9:16 rectangle, centred,
// in output pixels (origin top-left, y down, as SDL has them).
struct Viewport {
    int x = 0, y = 0, w = 1, h = 1;
};

Viewport fitPortrait(int outputWidth, int outputHeight);

// A point in output pixels (y down) as viewport pixels (origin lower-left, y up), as Input and
// the camera take them.
Vec2 toViewport(const Viewport& vp, Vec2 output);
bool insideViewport(const Viewport& vp, Vec2 output);

// The first window size, in screen points: the reference 720 x 1280 or the largest of a few
// smaller portrait sizes that fits the usable desktop.
struct WindowSize {
    int w, h;
};
WindowSize pickWindowSize(int usableWidth, int usableHeight);

}  // namespace cs::sdl
