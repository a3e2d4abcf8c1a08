/*
 * Arranges visible, living children in a grid, redoing it when something relevant changed. Each
 * update compares a fresh signature of children, settings and rectangle size with the one stored
 * by the last layout; a difference or the dirty flag starts a pass, which may resize the rectangle
 * before placing the cells.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace cs {

// Must filter children as layout() does, and a field added here also needs comparing in same().
GridLayout::Signature GridLayout::signature() const {
    Signature s{};
    for (auto& c : object().children())
        if (c->visibleSelf() && c->alive()) s.children.push_back(c.get());
    s.cellSize = cellSize;
    s.spacing = spacing;
    s.alignment = alignment;
    s.size = object().rectSize();
    s.padding = padding;
    s.columns = columnCount;
    s.fitW = fitWidth;
    s.fitH = fitHeight;
    s.centre = centreLastRow;
    return s;
}

bool GridLayout::same(const Signature& a, const Signature& b) {
    return a.children == b.children && a.cellSize == b.cellSize && a.spacing == b.spacing &&
           a.alignment == b.alignment && a.size == b.size && a.padding.left == b.padding.left &&
           a.padding.right == b.padding.right && a.padding.top == b.padding.top &&
           a.padding.bottom == b.padding.bottom && a.columns == b.columns && a.fitW == b.fitW && a.fitH == b.fitH &&
           a.centre == b.centre;
}

void GridLayout::onUpdate() {
    if (dirty_ || !same(signature(), last_)) layout();
}

void GridLayout::layout() {
    Object& self = object();
    std::vector<Object*> items;
    for (auto& c : self.children())
        if (c->visibleSelf() && c->alive()) items.push_back(c.get());
    int n = static_cast<int>(items.size());
    int cols = std::max(1, columnCount);
    // Two children in four columns make a block two cells wide, so alignment centres only the
    // cells in use.
    int usedCols = std::min(cols, std::max(1, n));
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;

    float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    float blockH = rows == 0 ? 0 : rows * cellSize.y + (rows - 1) * spacing.y;
    if (fitWidth || fitHeight) {
        Vec2 size = self.rectSize();
        if (fitWidth) size.x = padding.left + padding.right + blockW;
        if (fitHeight) size.y = padding.top + padding.bottom + blockH;
        self.setSize(size);
    }

    Rect r = self.localRect();
    float innerW = r.w - padding.left - padding.right;
    float innerH = r.h - padding.top - padding.bottom;
    float left = r.x + padding.left + (innerW - blockW) * alignment.x;
    float top = r.y + r.h - padding.top - (innerH - blockH) * (1 - alignment.y);

    for (int i = 0; i < n; ++i) {
        Object& child = *items[static_cast<size_t>(i)];
        int row = i / cols, col = i % cols;
        float shift = 0;
        // With 7 cells in 3 columns and a 110 step, the last one shifts by 2 * 110 / 2 = 110. A
        // single row's block already fits its cells.
        if (centreLastRow && row == rows - 1 && rows > 1 && n % cols != 0)
            shift = static_cast<float>(cols - n % cols) * (cellSize.x + spacing.x) / 2;
        RectData& rd = child.rect();
        rd.anchorMin = rd.anchorMax = {0, 1};
        rd.sizeOffset = cellSize;
        // The position set is the child's pivot, so it is offset into the cell accordingly.
        float cx = left + shift + col * (cellSize.x + spacing.x) + rd.pivot.x * cellSize.x;
        float cy = top - row * (cellSize.y + spacing.y) - (1 - rd.pivot.y) * cellSize.y;
        Vec3 lp = child.localPosition();
        child.setLocalPosition({cx, cy, lp.z});
    }
    dirty_ = false;
    // Taken after any resize: an earlier signature would hold the old size and trigger another
    // layout.
    last_ = signature();
}

}  // namespace cs
