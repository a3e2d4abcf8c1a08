/*
 * Sorts a picture into a grid of cells by the lowest and highest alpha found in each. The
 * constructor sizes the grid and measures all of it, update() measures just the part a change can
 * reach, and measure() keeps the counters per state in step with the cells.
 */
#include "engine/render/Coverage.h"

#include <algorithm>

namespace cs {

Coverage::Coverage(const Color32* pixels, int width, int height, int pitch) : w_(std::max(1, width)), h_(std::max(1, height)) {
    int longest = std::max(w_, h_);
    // Rounded up: a longest side of 2000 gives cells of 63 texels, and so 32 of them.
    cell_ = std::max(kMinCellTexels, (longest + kMaxCells - 1) / kMaxCells);
    cols_ = (w_ + cell_ - 1) / cell_;
    rows_ = (h_ + cell_ - 1) / cell_;
    cells_.assign(static_cast<size_t>(cols_) * rows_, Partial);
    // measure() takes each cell's old state off its counter, so the counters must match the cells
    // from the start.
    counts_[Partial] = cells_.size();
    measure(pixels, pitch, 0, 0, cols_, rows_);
}

void Coverage::update(const Color32* pixels, int pitch, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0 || cells_.empty()) return;
    // A texel counts for the cells it lies in and for those one texel away.
    int c0 = std::max(0, (x - 1) / cell_), r0 = std::max(0, (y - 1) / cell_);
    // With cells of 32, one changed texel at x = 64 gives c0 = 1 and c1 = 3, so columns 1 and 2
    // are measured.
    int c1 = std::min(cols_, (x + w) / cell_ + 1), r1 = std::min(rows_, (y + h) / cell_ + 1);
    measure(pixels, pitch, c0, r0, c1, r1);
}

void Coverage::measure(const Color32* pixels, int pitch, int c0, int r0, int c1, int r1) {
    for (int r = r0; r < r1; ++r) {
        int y0 = std::max(0, r * cell_ - 1), y1 = std::min(h_, (r + 1) * cell_ + 1);
        for (int c = c0; c < c1; ++c) {
            int x0 = std::max(0, c * cell_ - 1), x1 = std::min(w_, (c + 1) * cell_ + 1);
            uint8_t lo = 255, hi = 0;
            for (int y = y0; y < y1 && !(lo == 0 && hi == 255); ++y) {
                const Color32* row = pixels + static_cast<size_t>(y) * pitch;
                for (int x = x0; x < x1; ++x) {
                    lo = std::min(lo, row[x].a);
                    hi = std::max(hi, row[x].a);
                }
            }
            Cell now = hi == 0 ? Empty : lo == 255 ? Opaque : Partial;
            Cell& was = cells_[static_cast<size_t>(r) * cols_ + c];
            --counts_[was];
            ++counts_[now];
            was = now;
        }
    }
}

}  // namespace cs
