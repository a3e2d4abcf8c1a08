#pragma once
#include <cstddef>
#include <vector>

#include "tools/bake/SvgRaster.h"

namespace bake {

struct Size {
    int width = 0, height = 0;
};

// Where a picture went: its page and its top-left corner there.
struct Placement {
    int page = 0, x = 0, y = 0;
};

struct Packing {
    std::vector<Size> pages;
    std::vector<Placement> placed;  // in the order of the sizes given
};

// Each picture gets kGutter pixels around it, filled with copies of its edge pixels, so that
// the GPU's filtering at its edge never reads a neighbour. A page's sides are at most kMaxSide
// and never a power of two (the software GL driver compiles a program per mix of
// power-of-two sides it meets; with none, one serves every page).
inline constexpr int kGutter = 2;
inline constexpr int kMaxSide = 4000;
// Pages are at most this large unless one picture needs more: a page waits in memory while it
// goes to the GPU, and a scene's first pages hold little more than its first frames draw.
inline constexpr int kPageSide = 1360;

// Packs the pictures (each at most kMaxSide - 2 * kGutter a side) into as few pages as fit:
// full pages, then a last one of the shape that leaves it smallest, each trimmed to what it
// holds. Empty when a picture is too large.
Packing pack(const std::vector<Size>& sizes);

// Draws the pictures into their pages, gutters included.
std::vector<Pixels> compose(const Packing& packing, const std::vector<const Pixels*>& pictures);

}  // namespace bake
