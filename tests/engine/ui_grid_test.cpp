#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/ui/GridLayout.h"
#include "tests/engine/ui_fixture.h"

using namespace cs;
using namespace cs::uitest;

namespace {

struct GridWorld : ::testing::Test {
    World w;
    Object* grid = nullptr;
    GridLayout* layout = nullptr;
    std::vector<Object*> cells;
    void SetUp() override {
        w.load([this](Scene& s) {
            grid = &element(canvas(s), "Grid", {30, -40}, {500, 400});
            layout = &grid->add<GridLayout>();
            layout->cellSize = {100, 50};
            layout->spacing = {10, 20};
            layout->padding = {5, 0, 7, 0};
            layout->columnCount = 3;
            for (int i = 0; i < 6; ++i) cells.push_back(&element(*grid, "Cell" + std::to_string(i), {0, 0}, {10, 10}));
        });
    }
    // A cell's upper-left corner and size in the grid's units.
    Rect placed(Object& cell) {
        Rect r = cell.localRect();
        Vec2 lo = grid->worldToLocal(cell.localToWorld({r.x, r.y, 0})).xy();
        Vec2 hi = grid->worldToLocal(cell.localToWorld({r.x + r.w, r.y + r.h, 0})).xy();
        return {lo.x, hi.y, hi.x - lo.x, hi.y - lo.y};  // x, y: upper-left corner
    }
    // Where the cell in `row`, `col` should have its upper-left corner, by the layout rule.
    Vec2 expectedCorner(int row, int col) {
        Rect g = grid->localRect();
        return {g.x + layout->padding.left + col * (layout->cellSize.x + layout->spacing.x),
                g.y + g.h - layout->padding.top - row * (layout->cellSize.y + layout->spacing.y)};
    }
    void expectAt(Object& cell, int row, int col) {
        SCOPED_TRACE(cell.name);
        Rect r = placed(cell);
        Vec2 e = expectedCorner(row, col);
        EXPECT_NEAR(r.x, e.x, 1e-3);
        EXPECT_NEAR(r.y, e.y, 1e-3);
        EXPECT_NEAR(r.w, layout->cellSize.x, 1e-3);
        EXPECT_NEAR(r.h, layout->cellSize.y, 1e-3);
    }
};

TEST_F(GridWorld, CellsFillRowsFromTheUpperLeftAndSkipInactiveChildren) {
    cells[1]->setVisible(false);
    w.step();
    expectAt(*cells[0], 0, 0);
    // Cell 1 leaves no gap: cell 2 moves into its column and cell 4 becomes the first of the
    // second row.
    expectAt(*cells[2], 0, 1);
    expectAt(*cells[3], 0, 2);
    expectAt(*cells[4], 1, 0);
    expectAt(*cells[5], 1, 1);
}

TEST_F(GridWorld, ActivatingAChildLaysTheGridOutAgain) {
    cells[1]->setVisible(false);
    w.step();
    cells[1]->setVisible(true);
    w.step();
    for (int i = 0; i < 6; ++i) expectAt(*cells[static_cast<size_t>(i)], i / 3, i % 3);
}

TEST_F(GridWorld, ChildMayBeAnimatedUntilTheNextChange) {
    w.step();
    tween::localMove(*cells[0], {0, 300, 0}, 0.5f);
    // 40 frames outlast the half-second tween. The cell staying at 300 shows that the layout does
    // not rewrite positions every frame.
    w.step(40);
    EXPECT_NEAR(cells[0]->localPosition().y, 300, 1e-3);
    layout->columnCount = 2;  // a change: everything goes to its new cell
    w.step();
    expectAt(*cells[0], 0, 0);
    // With two columns, index 3 lands in row 3 / 2 = 1, column 3 % 2 = 1.
    expectAt(*cells[3], 1, 1);
}

TEST_F(GridWorld, CentredBlockAndHeightFittedToTheRows) {
    layout->alignment = {0.5f, 1};
    layout->fitHeight = true;
    layout->padding = {0, 0, 10, 10};
    // Called directly, so the results can be read without running a frame.
    layout->layout();
    // Two rows of 50 with 20 between, plus padding.
    EXPECT_NEAR(grid->rectSize().y, 10 + 50 + 20 + 50 + 10, 1e-3);
    // The block is 320 wide in a grid of 500, which leaves 90 on either side.
    float blockWidth = 3 * 100 + 2 * 10;
    Rect first = placed(*cells[0]);
    Rect last = placed(*cells[2]);
    Rect g = grid->localRect();
    EXPECT_NEAR(first.x - g.x, (g.w - blockWidth) / 2, 1e-3);
    EXPECT_NEAR(g.x + g.w - (last.x + last.w), (g.w - blockWidth) / 2, 1e-3);
}

}  // namespace

// A short last row sits in the middle when asked: with three columns, one cell left over sits
// under the middle column and two sit half a cell in; full rows do not move.
TEST_F(GridWorld, AShortLastRowIsCentredWhenAsked) {
    layout->centreLastRow = true;
    const float step = layout->cellSize.x + layout->spacing.x;
    struct Case {
        int shown;
        float lastRowShift;  // of the last row's first cell, in cells
    };
    for (Case c : {Case{4, 1.f}, Case{5, 0.5f}, Case{6, 0.f}}) {
        for (int i = 0; i < 6; ++i) cells[static_cast<size_t>(i)]->setVisible(i < c.shown);
        w.step();
        SCOPED_TRACE(c.shown);
        expectAt(*cells[0], 0, 0);
        Rect last = placed(*cells[3]);
        EXPECT_NEAR(last.x, expectedCorner(1, 0).x + c.lastRowShift * step, 1e-3);
        EXPECT_NEAR(last.y, expectedCorner(1, 0).y, 1e-3);
    }
}
