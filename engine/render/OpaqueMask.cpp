#include "engine/render/OpaqueMask.h"

#include <algorithm>
#include <cmath>

namespace cs {

namespace {

constexpr float kSlack = 0.01f;  // rounding in the GPU's edge tests
constexpr uint64_t kAll = ~uint64_t{0};

// Bits first..last (inclusive) of a 64-bit word.
uint64_t span(int first, int last) {
    uint64_t upTo = last >= 63 ? kAll : (uint64_t{1} << (last + 1)) - 1;
    return upTo & ~((uint64_t{1} << first) - 1);
}

}  // namespace

void OpaqueMask::reset(int width, int height) {
    w_ = std::max(0, width);
    h_ = std::max(0, height);
    words_ = (w_ + 63) / 64;
    bits_.assign(static_cast<size_t>(words_) * h_, 0);
    bands_.assign(static_cast<size_t>(words_) * ((h_ + kBandRows - 1) / kBandRows), 0);
}

void OpaqueMask::cover(float x0, float y0, float x1, float y1) {
    // Pixel i's centre is i + 0.5: the first centre at or past x0, the last before x1.
    int i0 = std::max(0, static_cast<int>(std::ceil(x0 - 0.5f + kSlack)));
    int i1 = std::min(w_ - 1, static_cast<int>(std::floor(x1 - 0.5f - kSlack)));
    int j0 = std::max(0, static_cast<int>(std::ceil(y0 - 0.5f + kSlack)));
    int j1 = std::min(h_ - 1, static_cast<int>(std::floor(y1 - 0.5f - kSlack)));
    if (i1 < i0 || j1 < j0) return;
    int w0 = i0 / 64, w1 = i1 / 64;
    uint64_t first = span(i0 % 64, w0 == w1 ? i1 % 64 : 63), last = span(0, i1 % 64);
    for (int j = j0; j <= j1; ++j) {
        uint64_t* row = bits_.data() + static_cast<size_t>(j) * words_;
        row[w0] |= first;
        for (int w = w0 + 1; w < w1; ++w) row[w] = kAll;
        if (w1 > w0) row[w1] |= last;
    }
    // The bands touched: a bit is set where all their rows have it (rows past the bottom of
    // the viewport count as set).
    for (int b = j0 / kBandRows; b <= j1 / kBandRows; ++b) {
        uint64_t* band = bands_.data() + static_cast<size_t>(b) * words_;
        for (int w = w0; w <= w1; ++w) {
            uint64_t all = kAll;
            for (int j = b * kBandRows; j < std::min(h_, (b + 1) * kBandRows); ++j) all &= bits_[static_cast<size_t>(j) * words_ + w];
            band[w] = all;
        }
    }
}

bool OpaqueMask::rowsSet(const std::vector<uint64_t>& rows, int j0, int j1, int w0, int w1, uint64_t first,
                         uint64_t last) const {
    for (int j = j0; j <= j1; ++j) {
        const uint64_t* row = rows.data() + static_cast<size_t>(j) * words_;
        if ((row[w0] & first) != first) return false;
        for (int w = w0 + 1; w < w1; ++w)
            if (row[w] != kAll) return false;
        if (w1 > w0 && (row[w1] & last) != last) return false;
    }
    return true;
}

bool OpaqueMask::hides(float x0, float y0, float x1, float y1) const {
    int i0 = std::max(0, static_cast<int>(std::ceil(x0 - 0.5f - kSlack)));
    int i1 = std::min(w_ - 1, static_cast<int>(std::floor(x1 - 0.5f + kSlack)));
    int j0 = std::max(0, static_cast<int>(std::ceil(y0 - 0.5f - kSlack)));
    int j1 = std::min(h_ - 1, static_cast<int>(std::floor(y1 - 0.5f + kSlack)));
    if (i1 < i0 || j1 < j0) return true;  // no pixel of the viewport
    int w0 = i0 / 64, w1 = i1 / 64;
    uint64_t first = span(i0 % 64, w0 == w1 ? i1 % 64 : 63), last = span(0, i1 % 64);
    // The whole bands inside the rows, then the rows above and below them.
    int b0 = (j0 + kBandRows - 1) / kBandRows, b1 = (j1 + 1) / kBandRows - 1;
    if (b1 < b0) return rowsSet(bits_, j0, j1, w0, w1, first, last);
    return rowsSet(bits_, j0, b0 * kBandRows - 1, w0, w1, first, last) &&
           rowsSet(bands_, b0, b1, w0, w1, first, last) &&
           rowsSet(bits_, (b1 + 1) * kBandRows, j1, w0, w1, first, last);
}

}  // namespace cs
