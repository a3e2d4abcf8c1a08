#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/cases/PhoneModels.h"

namespace cs::content {

// Is the point (canvas pixels, y down) inside the rounded rectangle? Edges count as inside.
// Inline: the case pictures ask it for whole canvases of pixels.
inline bool insideRoundedRect(float px, float py, float left, float top, float width, float height, float radius) {
    if (px < left || px > left + width || py < top || py > top + height) return false;
    const float r = std::min(radius, std::min(width, height) / 2);
    // Distance to the inner rectangle that the corner circles are centred on.
    const float cx = std::clamp(px, left + r, left + width - r);
    const float cy = std::clamp(py, top + r, top + height - r);
    const float dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= r * r;
}

// Does the canvas pixel belong to the phone's case (the test CaseSilhouette makes for each
// pixel)? For code that asks about a few pixels and need not make the whole silhouette.
inline bool caseCovers(const PhoneModel& model, int x, int y) {
    if (x < 0 || y < 0 || x >= kCanvasWidth || y >= kCanvasHeight) return false;
    const float left = static_cast<float>(bodyLeft(model)), top = static_cast<float>(bodyTop(model));
    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
    const bool body = insideRoundedRect(px, py, left, top, static_cast<float>(model.width), static_cast<float>(model.height),
                                        static_cast<float>(model.cornerRadius));
    if (!body) return false;
    const bool hole = insideRoundedRect(px, py, left + static_cast<float>(model.cameraX), top + static_cast<float>(model.cameraY),
                                        static_cast<float>(model.cameraW), static_cast<float>(model.cameraH),
                                        static_cast<float>(model.cameraRadius));
    return !hole;
}

// The canvas pixels that belong to a phone's case: inside the rounded body and outside the
// camera cut-out, tested at each pixel's centre. Binary: the paint either covers a pixel or not.
class CaseSilhouette {
public:
    explicit CaseSilhouette(const PhoneModel& model);

    int width() const { return kCanvasWidth; }
    int height() const { return kCanvasHeight; }
    bool contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < kCanvasWidth && y < kCanvasHeight &&
               inside_[static_cast<std::size_t>(y) * kCanvasWidth + static_cast<std::size_t>(x)] != 0;
    }
    int area() const { return area_; }  // pixels inside
    const PhoneModel& model() const { return model_; }

private:
    PhoneModel model_;
    std::vector<uint8_t> inside_;
    int area_ = 0;
};

}  // namespace cs::content
