#include "content/cases/CaseSilhouette.h"

namespace cs::content {

CaseSilhouette::CaseSilhouette(const PhoneModel& model)
    : model_(model), inside_(static_cast<size_t>(kCanvasWidth) * kCanvasHeight, 0) {
    const CaseOutline outline(model);
    for (int y = 0; y < kCanvasHeight; ++y) {
        const bool straight = outline.straightRow(y);
        for (int x = 0; x < kCanvasWidth; ++x)
            if (straight ? outline.coversInStraightRow(x) : outline.covers(x, y)) {
                inside_[static_cast<size_t>(y) * kCanvasWidth + static_cast<size_t>(x)] = 1;
                ++area_;
            }
    }
}

}  // namespace cs::content
