#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cs {

// The viewport's pixels that something solid has been drawn over, one bit each. Rectangles
// are in viewport pixels; a pixel belongs to a rectangle when its centre does. Each band of
// eight rows also keeps the pixels marked in all eight, so that a tall rectangle is looked at
// one band at a time.
class OpaqueMask {
public:
    // Pixels lo..hi of a row or column (none when hi < lo).
    struct Span {
        int lo, hi;
        bool empty() const { return hi < lo; }
    };
    // The pixels, of `size`, whose centres lie well inside a..b, and those whose centres may.
    static Span inside(float a, float b, int size);
    static Span touching(float a, float b, int size);

    void reset(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }
    // Marks the pixels whose centres lie well inside the rectangle.
    void cover(float x0, float y0, float x1, float y1) { cover(inside(x0, x1, w_), inside(y0, y1, h_)); }
    void cover(Span x, Span y);
    // Whether every pixel whose centre may lie in the rectangle is marked (pixels outside the
    // viewport count as hidden).
    bool hides(float x0, float y0, float x1, float y1) const { return hides(touching(x0, x1, w_), touching(y0, y1, h_)); }
    bool hides(Span x, Span y) const;

    // The pixels of columns x marked in every row of y, as words of bits from word x.lo / 64 on
    // (the first and last word only where x reaches). For many rectangles sharing rows.
    void markedInAllRows(Span x, Span y, std::vector<uint64_t>& out) const;
    // Whether `row` (from markedInAllRows with columns from `first`) has every pixel of x.
    static bool allMarked(const std::vector<uint64_t>& row, int first, Span x) {
        if (x.empty()) return true;
        int w0 = x.lo / 64 - first, w1 = x.hi / 64 - first;
        if (w0 < 0 || w1 >= static_cast<int>(row.size())) return false;
        uint64_t head = bits(x.lo % 64, w0 == w1 ? x.hi % 64 : 63), tail = bits(0, x.hi % 64);
        if ((row[static_cast<std::size_t>(w0)] & head) != head) return false;
        for (int w = w0 + 1; w < w1; ++w)
            if (row[static_cast<std::size_t>(w)] != ~uint64_t{0}) return false;
        return w1 == w0 || (row[static_cast<std::size_t>(w1)] & tail) == tail;
    }
    // Bits first..last (inclusive) of a 64-bit word.
    static uint64_t bits(int first, int last) {
        uint64_t upTo = last >= 63 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
        return upTo & ~((uint64_t{1} << first) - 1);
    }

    static constexpr int kBandRows = 8;

private:
    // Whether every bit of rows j0..j1 within the words' masks is set, row by row.
    bool rowsSet(const std::vector<uint64_t>& rows, int j0, int j1, int w0, int w1, uint64_t first, uint64_t last) const;

    int w_ = -1, h_ = -1, words_ = 0;
    int markedLo_ = 0, markedHi_ = -1;  // the rows marked since the last reset
    std::vector<uint64_t> bits_, bands_;
};

}  // namespace cs
