#pragma once
#include <optional>
#include <string>

#include "engine/render/Texture.h"

namespace cs::sdl {

// A picture as the bytes of a PNG file, and back. Empty on failure (nothing is logged here).
std::string encodePng(const Texture& picture);
// Only a whole PNG of at most kMaxSide pixels a side reads; anything else is empty.
std::optional<Texture> decodePng(const std::string& bytes);
inline constexpr int kMaxPngSide = 4096;

}  // namespace cs::sdl
