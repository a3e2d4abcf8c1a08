#pragma once
#include <cstdint>
#include <vector>

namespace cs {

// The viewport's pixels that something solid has been drawn over, one bit each. Rectangles
// are in viewport pixels; a pixel belongs to a rectangle when its centre does.
class OpaqueMask {
public:
    void reset(int width, int height);
    // Marks the pixels whose centres lie well inside the rectangle.
    void cover(float x0, float y0, float x1, float y1);
    // Whether every pixel whose centre may lie in the rectangle is marked (pixels outside the
    // viewport count as hidden).
    bool hides(float x0, float y0, float x1, float y1) const;

private:
    int w_ = 0, h_ = 0, words_ = 0;
    std::vector<uint64_t> bits_;
};

}  // namespace cs
