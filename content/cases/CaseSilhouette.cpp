#include "content/cases/CaseSilhouette.h"

#include <algorithm>

namespace cs::content {

bool insideRoundedRect(float px, float py, float left, float top, float width, float height, float radius) {
    if (px < left || px > left + width || py < top || py > top + height) return false;
    const float r = std::min(radius, std::min(width, height) / 2);
    // Distance to the inner rectangle that the corner circles are centred on.
    const float cx = std::clamp(px, left + r, left + width - r);
    const float cy = std::clamp(py, top + r, top + height - r);
    const float dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= r * r;
}

CaseSilhouette::CaseSilhouette(const PhoneModel& model)
    : model_(model), inside_(static_cast<size_t>(kCanvasWidth) * kCanvasHeight, 0) {
    const float left = static_cast<float>(bodyLeft(model)), top = static_cast<float>(bodyTop(model));
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const bool body = insideRoundedRect(px, py, left, top, static_cast<float>(model.width),
                                                static_cast<float>(model.height), static_cast<float>(model.cornerRadius));
            if (!body) continue;
            const bool hole = insideRoundedRect(
                px, py, left + static_cast<float>(model.cameraX), top + static_cast<float>(model.cameraY),
                static_cast<float>(model.cameraW), static_cast<float>(model.cameraH), static_cast<float>(model.cameraRadius));
            if (hole) continue;
            inside_[static_cast<size_t>(y) * kCanvasWidth + static_cast<size_t>(x)] = 1;
            ++area_;
        }
}

}  // namespace cs::content
