#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/cases/PhoneModels.h"

namespace cs::content {

// Is the point (canvas pixels, y down) inside the rounded rectangle? Edges count as inside.
bool insideRoundedRect(float px, float py, float left, float top, float width, float height, float radius);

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
