// The fill-up cells on each phone's case.
#include <gtest/gtest.h>

#include <cmath>

#include "content/cases/CaseSilhouette.h"
#include "content/cases/FillUpCells.h"

using namespace cs::content;

namespace {

struct Box {
    float left, top, right, bottom;
};

// The cell's shape box turned by its angle, as an upright box around it.
Box boundsOf(const FillCell& c) {
    const float a = c.angle * 3.14159265f / 180.f;
    const float w = c.width, h = cellHeight(c.shape, c.width);
    const float bw = std::abs(w * std::cos(a)) + std::abs(h * std::sin(a));
    const float bh = std::abs(w * std::sin(a)) + std::abs(h * std::cos(a));
    return {c.x - bw / 2, c.y - bh / 2, c.x + bw / 2, c.y + bh / 2};
}

bool overlap(Box a, Box b, float gap) {
    return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap && b.top < a.bottom + gap;
}

}  // namespace

TEST(FillUpCells, EveryCaseHasEnoughCellsOnTheBodyClearOfTheCameraAndOfEachOther) {
    for (size_t phone = 0; phone < kPhoneModels.size(); ++phone) {
        SCOPED_TRACE(kPhoneModels[phone].name);
        const PhoneModel& m = kPhoneModels[phone];
        const CaseSilhouette body(m);
        const std::vector<FillCell> cells = fillUpCells(static_cast<int>(phone));
        EXPECT_GE(cells.size(), 8u);
        // The camera cut-out with a margin, so no cell touches its rim.
        const Box camera{static_cast<float>(bodyLeft(m) + m.cameraX), static_cast<float>(bodyTop(m) + m.cameraY),
                         static_cast<float>(bodyLeft(m) + m.cameraX + m.cameraW),
                         static_cast<float>(bodyTop(m) + m.cameraY + m.cameraH)};
        for (size_t i = 0; i < cells.size(); ++i) {
            const Box b = boundsOf(cells[i]);
            EXPECT_FALSE(overlap(b, camera, 8)) << "cell " << i << " under the camera";
            // Every corner of its box on the case, a little in from the rim.
            for (float x : {b.left - 4, b.right + 4}) {
                for (float y : {b.top - 4, b.bottom + 4}) {
                    EXPECT_TRUE(body.contains(static_cast<int>(x), static_cast<int>(y))) << "cell " << i << " off the case";
                }
            }
            for (size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(overlap(b, boundsOf(cells[j]), 2)) << "cells " << j << " and " << i;
            }
        }
    }
}

TEST(FillUpCells, CellsAreLargeEnoughToHitAndNeighboursDiffer) {
    // At the case's size on screen (0.85 of the canvas) a cell is at least 36 px across, and a
    // phone's pattern differs from the one before it.
    auto shapes = [](int phone) {
        std::vector<CellShape> list;
        for (const FillCell& c : fillUpCells(phone)) list.push_back(c.shape);
        return list;
    };
    for (int phone = 0; phone < static_cast<int>(kPhoneModels.size()); ++phone) {
        for (const FillCell& c : fillUpCells(phone)) {
            EXPECT_GE(std::min(c.width, cellHeight(c.shape, c.width)) * 0.85f, 36.f) << "phone " << phone;
        }
        if (phone > 0) {
            EXPECT_NE(shapes(phone), shapes(phone - 1)) << "phone " << phone;
        }
    }
    EXPECT_EQ(shapes(-1), shapes(0)) << "an unknown phone takes the first phone's cells";
    EXPECT_EQ(shapes(10), shapes(0));
}
