#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cs {

class Object;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Lays out the active children of its rectangle in a grid of equal cells with a fixed number
// of columns, filled row by row from the upper-left corner. Each child gets the cell's size
// and sits in its cell (anchored at the parent's upper-left corner). The block of cells is
// aligned inside the padded rectangle by `alignment` (0,1: upper-left; 0.5,1: upper-centre).
// It lays out when it starts and whenever its children, their activity or its settings change,
// so a child may be animated in place until the next change.
class GridLayout : public Component {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Padding padding;
    int columnCount = 1;
    Vec2 alignment{0, 1};
    // Resize this rectangle to hold all rows (height) and the columns (width), as a scroll
    // view's content needs.
    bool fitHeight = false;
    bool fitWidth = false;
    // A last row with fewer cells than the others sits in the middle of the block.
    bool centreLastRow = false;

    void layout();              // lays out now
    void setDirty() { dirty_ = true; }

    void onEnable() override { dirty_ = true; }
    void onStart() override { layout(); }
    void onUpdate() override;

private:
    struct Signature {
        std::vector<const Object*> children;  // active children in order
        Vec2 cellSize, spacing, alignment, size;
        Padding padding;
        int columns;
        bool fitW, fitH, centre;
    };
    Signature signature() const;
    static bool same(const Signature& a, const Signature& b);

    bool dirty_ = true;
    Signature last_{};
};

}  // namespace cs
