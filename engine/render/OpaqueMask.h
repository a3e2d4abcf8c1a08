#pragma once
#include <cstdint>
#include <vector>

namespace cs {

// The viewport's pixels that something solid has been drawn over, one bit each. Rectangles
// are in viewport pixels; a pixel belongs to a rectangle when its centre does. Each band of
// eight rows also keeps the pixels marked in all eight, so that a tall rectangle is looked at
// one band at a time.
class OpaqueMask {
public:
    void reset(int width, int height);
    // Marks the pixels whose centres lie well inside the rectangle.
    void cover(float x0, float y0, float x1, float y1);
    // Whether every pixel whose centre may lie in the rectangle is marked (pixels outside the
    // viewport count as hidden).
    bool hides(float x0, float y0, float x1, float y1) const;

    static constexpr int kBandRows = 8;

private:
    // Whether every bit of rows j0..j1 within the words' masks is set, row by row.
    bool rowsSet(const std::vector<uint64_t>& rows, int j0, int j1, int w0, int w1, uint64_t first, uint64_t last) const;

    int w_ = 0, h_ = 0, words_ = 0;
    std::vector<uint64_t> bits_, bands_;
};

}  // namespace cs
