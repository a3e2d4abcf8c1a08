#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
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

// A phone's case outline, worked out once: does a canvas pixel belong to the case (the test
// CaseSilhouette makes for each pixel)? For code that asks about some pixels and need not make
// the whole silhouette.
class CaseOutline {
public:
    explicit CaseOutline(const PhoneModel& model)
        : left_(static_cast<float>(bodyLeft(model))), top_(static_cast<float>(bodyTop(model))),
          width_(static_cast<float>(model.width)), height_(static_cast<float>(model.height)),
          radius_(static_cast<float>(model.cornerRadius)), holeLeft_(left_ + static_cast<float>(model.cameraX)),
          holeTop_(top_ + static_cast<float>(model.cameraY)), holeWidth_(static_cast<float>(model.cameraW)),
          holeHeight_(static_cast<float>(model.cameraH)), holeRadius_(static_cast<float>(model.cameraRadius)) {}

    bool covers(int x, int y) const {
        if (x < 0 || y < 0 || x >= kCanvasWidth || y >= kCanvasHeight) return false;
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        return insideRoundedRect(px, py, left_, top_, width_, height_, radius_) &&
               !insideRoundedRect(px, py, holeLeft_, holeTop_, holeWidth_, holeHeight_, holeRadius_);
    }
    // A canvas row between the rounded corners and clear of the camera: there covers() is just
    // "between the body's left and right edges" (coversInStraightRow).
    bool straightRow(int y) const {
        if (y < 0 || y >= kCanvasHeight) return false;
        const float py = static_cast<float>(y) + 0.5f;
        const float r = std::min(radius_, std::min(width_, height_) / 2);
        return py >= top_ + r && py <= top_ + height_ - r && (py < holeTop_ || py > holeTop_ + holeHeight_);
    }
    bool coversInStraightRow(int x) const {
        const float px = static_cast<float>(x) + 0.5f;
        return x >= 0 && x < kCanvasWidth && px >= left_ && px <= left_ + width_;
    }

private:
    float left_, top_, width_, height_, radius_;
    float holeLeft_, holeTop_, holeWidth_, holeHeight_, holeRadius_;  // the camera cut-out
};

// The canvas pixels that belong to a phone's case: inside the rounded body and outside the
// camera cut-out, tested at each pixel's centre. Binary: the paint either covers a pixel or not.
// Copies share the one mask (a picture painted later keeps a copy until it is painted).
class CaseSilhouette {
public:
    explicit CaseSilhouette(const PhoneModel& model);

    int width() const { return kCanvasWidth; }
    int height() const { return kCanvasHeight; }
    bool contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < kCanvasWidth && y < kCanvasHeight &&
               cells_[static_cast<std::size_t>(y) * kCanvasWidth + static_cast<std::size_t>(x)] != 0;
    }
    int area() const { return area_; }  // pixels inside
    const PhoneModel& model() const { return model_; }

private:
    PhoneModel model_;
    std::shared_ptr<const std::vector<uint8_t>> inside_;
    const uint8_t* cells_;  // inside_'s bytes
    int area_ = 0;
};

}  // namespace cs::content
