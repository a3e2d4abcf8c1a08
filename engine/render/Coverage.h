#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace cs {

// Where a picture is see-through, solid or in between, in square cells of texels, so that the
// draw pass can leave out what shows nothing and what a solid picture hides. A cell is judged
// with one texel around it, as a filtered lookup inside the cell may reach that far.
class Coverage {
public:
    enum Cell : uint8_t { Empty, Partial, Opaque };

    Coverage() = default;
    // Measures a width x height picture whose rows are `pitch` pixels apart.
    Coverage(const Color32* pixels, int width, int height, int pitch);
    // Measures again the cells that the changed rectangle (texels) can reach.
    void update(const Color32* pixels, int pitch, int x, int y, int w, int h);

    int width() const { return w_; }    // texels
    int height() const { return h_; }
    int cellSize() const { return cell_; }
    int columns() const { return cols_; }
    int rows() const { return rows_; }
    Cell at(int column, int row) const { return cells_[static_cast<size_t>(row) * cols_ + column]; }
    const Cell* cells() const { return cells_.data(); }  // row by row from the top
    bool allEmpty() const { return counts_[Empty] == cells_.size(); }
    bool anyOpaque() const { return counts_[Opaque] > 0; }
    bool allOpaque() const { return counts_[Opaque] == cells_.size(); }

    // Cells are at least this many texels wide; large pictures get larger cells so that no
    // picture has more than kMaxCells along a side.
    static constexpr int kMinCellTexels = 32;
    static constexpr int kMaxCells = 32;

private:
    void measure(const Color32* pixels, int pitch, int c0, int r0, int c1, int r1);

    int w_ = 0, h_ = 0, cell_ = 1, cols_ = 0, rows_ = 0;
    std::vector<Cell> cells_;
    size_t counts_[3] = {0, 0, 0};
};

}  // namespace cs
