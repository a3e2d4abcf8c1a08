#include "engine/render/OpaqueMask.h"

#include <algorithm>
#include <cmath>

namespace cs {

namespace {

constexpr float kSlack = 0.01f;  // rounding in the GPU's edge tests

// Bits first..last (inclusive) of a 64-bit word.
uint64_t span(int first, int last) {
    uint64_t upTo = last >= 63 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
    return upTo & ~((uint64_t{1} << first) - 1);
}

}  // namespace

void OpaqueMask::reset(int width, int height) {
    w_ = std::max(0, width);
    h_ = std::max(0, height);
    words_ = (w_ + 63) / 64;
    bits_.assign(static_cast<size_t>(words_) * h_, 0);
}

void OpaqueMask::cover(float x0, float y0, float x1, float y1) {
    // Pixel i's centre is i + 0.5: the first centre at or past x0, the last before x1.
    int i0 = std::max(0, static_cast<int>(std::ceil(x0 - 0.5f + kSlack)));
    int i1 = std::min(w_ - 1, static_cast<int>(std::floor(x1 - 0.5f - kSlack)));
    int j0 = std::max(0, static_cast<int>(std::ceil(y0 - 0.5f + kSlack)));
    int j1 = std::min(h_ - 1, static_cast<int>(std::floor(y1 - 0.5f - kSlack)));
    if (i1 < i0 || j1 < j0) return;
    int w0 = i0 / 64, w1 = i1 / 64;
    for (int j = j0; j <= j1; ++j) {
        uint64_t* row = bits_.data() + static_cast<size_t>(j) * words_;
        for (int w = w0; w <= w1; ++w) row[w] |= span(w == w0 ? i0 % 64 : 0, w == w1 ? i1 % 64 : 63);
    }
}

bool OpaqueMask::hides(float x0, float y0, float x1, float y1) const {
    int i0 = std::max(0, static_cast<int>(std::ceil(x0 - 0.5f - kSlack)));
    int i1 = std::min(w_ - 1, static_cast<int>(std::floor(x1 - 0.5f + kSlack)));
    int j0 = std::max(0, static_cast<int>(std::ceil(y0 - 0.5f - kSlack)));
    int j1 = std::min(h_ - 1, static_cast<int>(std::floor(y1 - 0.5f + kSlack)));
    if (i1 < i0 || j1 < j0) return true;  // no pixel of the viewport
    int w0 = i0 / 64, w1 = i1 / 64;
    for (int j = j0; j <= j1; ++j) {
        const uint64_t* row = bits_.data() + static_cast<size_t>(j) * words_;
        for (int w = w0; w <= w1; ++w) {
            uint64_t want = span(w == w0 ? i0 % 64 : 0, w == w1 ? i1 % 64 : 63);
            if ((row[w] & want) != want) return false;
        }
    }
    return true;
}

}  // namespace cs
