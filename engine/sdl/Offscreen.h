#pragma once
#include <memory>

#include "engine/sdl/SdlRenderer.h"

namespace cs::sdl {

// A renderer with no visible window, for screenshots, tests and benchmarks. With
// SDL_VIDEODRIVER=offscreen this is a real GL renderer (Mesa); other drivers may only offer
// SDL's software renderer, which is used when nothing better exists. nullptr (logged) when SDL
// cannot give one.
// `pictureRoot`: the pictures baked with the build (see PictureAtlases), empty: drawn from files.
std::unique_ptr<SdlRenderer> makeOffscreenRenderer(int width, int height, const std::string& pictureRoot = {});

}  // namespace cs::sdl
