/*
 * Keeps a picture's pixels, painted on first need, and gathers changes into one dirty rectangle
 * until takeDirty empties it. Each mark that touches the picture also raises the version, which
 * takeDirty leaves alone. Late painting does neither, since the constructor has already marked
 * everything.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace cs {

namespace {
thread_local bool t_paintAtOnce = false;
}

Texture::Texture(int width, int height, Color32 fill)
    : w_(std::max(1, width)), h_(std::max(1, height)), px_(static_cast<size_t>(w_) * h_, fill) {
    markDirty(0, 0, w_, h_);
}

Texture::Texture(int width, int height, Later) : w_(std::max(1, width)), h_(std::max(1, height)) {
    markDirty(0, 0, w_, h_);
}

std::shared_ptr<Texture> Texture::later(int width, int height, std::string name, Painter paint) {
    auto t = std::shared_ptr<Texture>(new Texture(width, height, Later{}));
    t->debugName = std::move(name);
    t->painter_ = std::move(paint);
    // Without a painter nothing would trigger painting later, and px_ would stay empty.
    if (t_paintAtOnce || !t->painter_) t->paintNow();
    return t;
}

void Texture::paintNow() const {
    // Cleared before it runs, so a painter that reads this texture does not start painting again.
    Painter paint = std::move(painter_);
    painter_ = nullptr;
    px_.assign(static_cast<size_t>(w_) * h_, Color32{});
    if (paint) paint(px_, w_, h_);
}

Texture::PaintAtOnce::PaintAtOnce() : saved_(t_paintAtOnce) { t_paintAtOnce = true; }
Texture::PaintAtOnce::~PaintAtOnce() { t_paintAtOnce = saved_; }

void Texture::copyFrom(const Texture& other) {
    if (other.w_ != w_ || other.h_ != h_) return;
    // Read before painter_ is dropped, or copying an unpainted picture onto itself would lose it.
    const std::vector<Color32>& from = other.pixels();
    painter_ = nullptr;  // the old picture is all replaced: no need to paint it first
    px_ = from;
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
    // Far edges are taken before x and y move: {2, 2, 4, 4} joined with {10, 3, 1, 1} gives {2, 2,
    // 9, 4}.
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

void toStraightAlpha(Texture& picture) {
    for (Color32& c : picture.pixelsForWrite()) {
        if (c.a == 0 || c.a == 255) continue;
        // Rounds to nearest: 64 at alpha 128 becomes 128. The cap holds colours above their alpha.
        auto straight = [a = c.a](uint8_t v) { return static_cast<uint8_t>(std::min(255, (v * 255 + a / 2) / a)); };
        c = {straight(c.r), straight(c.g), straight(c.b), c.a};
    }
    picture.takeDirty();
}

}  // namespace cs
