/*
 * Keeps one bit per viewport pixel, and a coarser copy holding one row of words per band, to tell
 * whether a rectangle is already covered. Float edges turn into pixel spans through inside, which
 * rounds inwards for marking, or touching, which rounds outwards for asking, so doubt at an edge
 * counts a pixel as visible. cover keeps bits_ and bands_ in step; hides and markedInAllRows read
 * bands where whole ones fit and single rows elsewhere. reset has to run before anything can be
 * marked, as it sets the size that spans are cut to.
 */
#include "engine/render/OpaqueMask.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cs {

namespace {

constexpr float kSlack = 0.01f;  // rounding in the GPU's edge tests
constexpr uint64_t kAll = ~uint64_t{0};

uint64_t span(int first, int last) { return OpaqueMask::bits(first, last); }

}  // namespace

void OpaqueMask::reset(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == w_ && height == h_) {  // only the rows marked since
        if (markedHi_ >= markedLo_) {
            std::memset(bits_.data() + static_cast<size_t>(markedLo_) * words_, 0,
                        static_cast<size_t>(markedHi_ + 1 - markedLo_) * words_ * sizeof(uint64_t));
            // Clears each band that holds a marked row: rows 10 to 20 lie in bands 1 and 2.
            int b0 = markedLo_ / kBandRows, b1 = markedHi_ / kBandRows;
            std::memset(bands_.data() + static_cast<size_t>(b0) * words_, 0,
                        static_cast<size_t>(b1 + 1 - b0) * words_ * sizeof(uint64_t));
        }
    } else {
        w_ = width;
        h_ = height;
        words_ = (w_ + 63) / 64;
        bits_.assign(static_cast<size_t>(words_) * h_, 0);
        bands_.assign(static_cast<size_t>(words_) * ((h_ + kBandRows - 1) / kBandRows), 0);
    }
    // An empty range, low above high, so that the first cover's min and max take its own rows.
    markedLo_ = h_;
    markedHi_ = -1;
}

// Pixel i's centre is i + 0.5. Far off the viewport (or not a number), an edge is clamped
// first, so that it converts to a pixel index.
OpaqueMask::Span OpaqueMask::inside(float a, float b, int size) {
    // A centre must clear both edges by kSlack. For a = 2.5 and b = 5.5, lo is 2.01 and hi 4.99,
    // which leaves pixels 3 and 4.
    float lo = std::clamp(a - 0.5f + kSlack, -2.f, size + 2.f), hi = std::clamp(b - 0.5f - kSlack, -2.f, size + 2.f);
    // Written as a negation so that a NaN edge, which fails the comparison, also gives an empty
    // span and never reaches the conversion to int.
    if (!(lo <= hi)) return {0, -1};
    return {std::max(0, static_cast<int>(std::ceil(lo))), std::min(size - 1, static_cast<int>(std::floor(hi)))};
}

OpaqueMask::Span OpaqueMask::touching(float a, float b, int size) {
    // The slack points outwards here: the same 2.5 to 5.5 gives 1.99 and 5.01, so pixels 2 to 5.
    float lo = std::clamp(a - 0.5f - kSlack, -2.f, size + 2.f), hi = std::clamp(b - 0.5f + kSlack, -2.f, size + 2.f);
    if (!(lo <= hi)) return {0, -1};
    return {std::max(0, static_cast<int>(std::ceil(lo))), std::min(size - 1, static_cast<int>(std::floor(hi)))};
}

void OpaqueMask::cover(Span x, Span y) {
    if (x.empty() || y.empty()) return;
    int i0 = x.lo, i1 = x.hi, j0 = y.lo, j1 = y.hi;
    markedLo_ = std::min(markedLo_, j0);
    markedHi_ = std::max(markedHi_, j1);
    int w0 = i0 / 64, w1 = i1 / 64;
    // Columns 60 to 130 start in word 0 with bits 60 to 63, fill word 1 and end in word 2 with
    // bits 0 to 2. When both ends share a word, first holds both limits and last goes unused.
    uint64_t first = span(i0 % 64, w0 == w1 ? i1 % 64 : 63), last = span(0, i1 % 64);
    for (int j = j0; j <= j1; ++j) {
        uint64_t* row = bits_.data() + static_cast<size_t>(j) * words_;
        row[w0] |= first;
        for (int w = w0 + 1; w < w1; ++w) row[w] = kAll;
        if (w1 > w0) row[w1] |= last;
    }
    // A band keeps the bits all its rows have (rows past the bottom of the viewport count as
    // marked): the bands wholly inside take the rectangle's bits as its rows did; the one or
    // two it only cuts are worked out again from their rows.
    auto markBand = [&](int b) {
        uint64_t* band = bands_.data() + static_cast<size_t>(b) * words_;
        band[w0] |= first;
        for (int w = w0 + 1; w < w1; ++w) band[w] = kAll;
        if (w1 > w0) band[w1] |= last;
    };
    auto recountBand = [&](int b) {
        uint64_t* band = bands_.data() + static_cast<size_t>(b) * words_;
        int end = std::min(h_, (b + 1) * kBandRows);
        // Only the words this rectangle touched can have changed, so the rest of the band stays as
        // it is. The rows must already be marked by now.
        for (int w = w0; w <= w1; ++w) {
            uint64_t all = kAll;
            for (int j = b * kBandRows; j < end; ++j) all &= bits_[static_cast<size_t>(j) * words_ + w];
            band[w] = all;
        }
    };
    int bTop = j0 / kBandRows, bBottom = j1 / kBandRows;
    for (int b = bTop; b <= bBottom; ++b) {
        // The cut at h_ lets a short last band count as whole: with 20 rows, band 2 ends at row
        // 19.
        bool whole = b * kBandRows >= j0 && std::min(h_, (b + 1) * kBandRows) - 1 <= j1;
        if (whole) markBand(b);
        else recountBand(b);
    }
}

// Serves bits_ and bands_ alike, since both have words_ words per row. An empty range (j1 < j0)
// gives true, which hides relies on when no loose rows lie above or below the bands.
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

bool OpaqueMask::hides(Span x, Span y) const {
    if (x.empty() || y.empty()) return true;  // no pixel of the viewport
    int i0 = x.lo, i1 = x.hi, j0 = y.lo, j1 = y.hi;
    int w0 = i0 / 64, w1 = i1 / 64;
    uint64_t first = span(i0 % 64, w0 == w1 ? i1 % 64 : 63), last = span(0, i1 % 64);
    // The whole bands inside the rows, then the rows above and below them.
    int b0 = (j0 + kBandRows - 1) / kBandRows, b1 = (j1 + 1) / kBandRows - 1;
    if (b1 < b0) return rowsSet(bits_, j0, j1, w0, w1, first, last);
    // Rows 5 to 18 are read as rows 5 to 7, band 1 and rows 16 to 18.
    return rowsSet(bits_, j0, b0 * kBandRows - 1, w0, w1, first, last) &&
           rowsSet(bands_, b0, b1, w0, w1, first, last) &&
           rowsSet(bits_, (b1 + 1) * kBandRows, j1, w0, w1, first, last);
}

// Ands the rows together word by word. The end words are not masked to x, so bits outside its
// columns may be set or clear and mean nothing to the caller.
void OpaqueMask::markedInAllRows(Span x, Span y, std::vector<uint64_t>& out) const {
    out.clear();
    if (x.empty()) return;
    int w0 = x.lo / 64, w1 = x.hi / 64;
    out.assign(static_cast<size_t>(w1 - w0 + 1), y.empty() ? kAll : kAll);
    // With no rows there is nothing unmarked, so all bits stay set, in line with hides.
    if (y.empty()) return;
    auto fold = [&](const std::vector<uint64_t>& rows, int j) {
        const uint64_t* row = rows.data() + static_cast<size_t>(j) * words_ + w0;
        uint64_t any = 0;
        // Once every word is zero no later row can set a bit again, so the callers below stop
        // there with the final answer.
        for (size_t w = 0; w < out.size(); ++w) any |= (out[w] &= row[w]);
        return any != 0;
    };
    int b0 = (y.lo + kBandRows - 1) / kBandRows, b1 = (y.hi + 1) / kBandRows - 1;
    if (b1 < b0) {
        for (int j = y.lo; j <= y.hi; ++j)
            if (!fold(bits_, j)) return;
        return;
    }
    for (int j = y.lo; j < b0 * kBandRows; ++j)
        if (!fold(bits_, j)) return;
    for (int b = b0; b <= b1; ++b)
        if (!fold(bands_, b)) return;
    for (int j = (b1 + 1) * kBandRows; j <= y.hi; ++j)
        if (!fold(bits_, j)) return;
}

}  // namespace cs
