#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace cs {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

// An RGBA8 picture in memory (row 0 at the top). Changes are tracked as one dirty rectangle,
// so a renderer uploads only what changed.
class Texture {
public:
    Texture(int width, int height, Color32 fill = {});
    int width() const { return w_; }
    int height() const { return h_; }
    Color32 get(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    void set(int x, int y, Color32 c) {
        px_[static_cast<size_t>(y) * w_ + x] = c;
        markDirty(x, y, 1, 1);
    }
    const std::vector<Color32>& pixels() const { return px_; }
    std::vector<Color32>& pixelsForWrite() {  // marks the whole picture dirty
        markDirty(0, 0, w_, h_);
        return px_;
    }
    void copyFrom(const Texture& other);  // same size required; whole picture dirty

    struct Dirty {
        int x = 0, y = 0, w = 0, h = 0;
        bool empty() const { return w <= 0 || h <= 0; }
    };
    void markDirty(int x, int y, int w, int h);
    Dirty takeDirty();  // returns and clears the changed rectangle
    const Dirty& dirty() const { return dirty_; }
    uint64_t version() const { return version_; }
    std::string debugName;

private:
    int w_, h_;
    std::vector<Color32> px_;
    Dirty dirty_;
    uint64_t version_ = 0;
};

}  // namespace cs
