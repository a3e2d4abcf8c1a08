#include "engine/render/Texture.h"

#include <algorithm>

namespace cs {

Texture::Texture(int width, int height, Color32 fill)
    : w_(std::max(1, width)), h_(std::max(1, height)), px_(static_cast<size_t>(w_) * h_, fill) {
    markDirty(0, 0, w_, h_);
}

void Texture::copyFrom(const Texture& other) {
    if (other.w_ != w_ || other.h_ != h_) return;
    px_ = other.px_;
    markDirty(0, 0, w_, h_);
}

void Texture::markDirty(int x, int y, int w, int h) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(w_, x + w), y1 = std::min(h_, y + h);
    if (x1 <= x0 || y1 <= y0) return;
    ++version_;
    if (dirty_.empty()) {
        dirty_ = {x0, y0, x1 - x0, y1 - y0};
        return;
    }
    int dx1 = std::max(dirty_.x + dirty_.w, x1), dy1 = std::max(dirty_.y + dirty_.h, y1);
    dirty_.x = std::min(dirty_.x, x0);
    dirty_.y = std::min(dirty_.y, y0);
    dirty_.w = dx1 - dirty_.x;
    dirty_.h = dy1 - dirty_.y;
}

Texture::Dirty Texture::takeDirty() {
    Dirty d = dirty_;
    dirty_ = {};
    return d;
}

}  // namespace cs
