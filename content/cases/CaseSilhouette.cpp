#include "content/cases/CaseSilhouette.h"

#include <cstring>
#include <utility>

namespace cs::content {

namespace {

// The first and one past the last pixel of a straight row that belong to the case.
std::pair<int, int> straightSpan(const CaseOutline& outline) {
    int first = 0;
    while (first < kCanvasWidth && !outline.coversInStraightRow(first)) ++first;
    int end = first;
    while (end < kCanvasWidth && outline.coversInStraightRow(end)) ++end;
    return {first, end};
}

}  // namespace

CaseSilhouette::CaseSilhouette(const PhoneModel& model) : model_(model) {
    auto inside = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(kCanvasWidth) * kCanvasHeight, 0);
    const CaseOutline outline(model);
    // Every straight row covers the same span: between the body's edges.
    const auto [first, end] = straightSpan(outline);
    for (int y = 0; y < kCanvasHeight; ++y) {
        uint8_t* row = inside->data() + static_cast<size_t>(y) * kCanvasWidth;
        if (outline.straightRow(y)) {
            if (end > first) std::memset(row + first, 1, static_cast<size_t>(end - first));
            area_ += end - first;
            continue;
        }
        for (int x = 0; x < kCanvasWidth; ++x)
            if (outline.covers(x, y)) {
                row[x] = 1;
                ++area_;
            }
    }
    cells_ = inside->data();
    inside_ = std::move(inside);
}

}  // namespace cs::content
