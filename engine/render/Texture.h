#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cs {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

// An RGBA8 picture in memory (row 0 at the top). Changes are tracked as one dirty rectangle,
// so a renderer uploads only what changed.
//
// A picture may be painted later (`later`): its size is known at once, its pixels are painted
// the first time anything reads or writes them, so a picture nothing draws or compares (a run
// without a screen) costs nothing. It reads exactly as if it had been painted when made.
class Texture {
public:
    // Paints a picture of the texture's size into its pixels (all transparent to begin with).
    using Painter = std::function<void(std::vector<Color32>& pixels, int width, int height)>;

    Texture(int width, int height, Color32 fill = {});
    // A transparent picture painted by `paint` when its pixels are first needed; at once inside
    // a PaintAtOnce scope on this thread.
    static std::shared_ptr<Texture> later(int width, int height, std::string name, Painter paint);

    int width() const { return w_; }
    int height() const { return h_; }
    Color32 get(int x, int y) const { return pixels()[static_cast<size_t>(y) * w_ + x]; }
    void set(int x, int y, Color32 c) {
        paintIfLater();
        px_[static_cast<size_t>(y) * w_ + x] = c;
        markDirty(x, y, 1, 1);
    }
    const std::vector<Color32>& pixels() const {
        paintIfLater();
        return px_;
    }
    std::vector<Color32>& pixelsForWrite() {  // marks the whole picture dirty
        paintIfLater();
        markDirty(0, 0, w_, h_);
        return px_;
    }
    void copyFrom(const Texture& other);  // same size required; whole picture dirty
    // Not painted yet (made by `later` and nothing has needed its pixels).
    bool waitingToPaint() const { return static_cast<bool>(painter_); }

    // Work that makes pictures ahead of the frames (on a worker) paints them there and then.
    class PaintAtOnce {
    public:
        PaintAtOnce();
        ~PaintAtOnce();
        PaintAtOnce(const PaintAtOnce&) = delete;
        PaintAtOnce& operator=(const PaintAtOnce&) = delete;

    private:
        bool saved_;
    };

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
    struct Later {};
    Texture(int width, int height, Later);
    void paintIfLater() const {
        if (painter_) [[unlikely]]
            paintNow();
    }
    void paintNow() const;

    int w_, h_;
    // Painting later fills these in on a read, which the reader does not see as a change.
    mutable std::vector<Color32> px_;
    mutable Painter painter_;
    Dirty dirty_;
    uint64_t version_ = 0;
};

// Colours multiplied by their opacity (as blending onto a clear picture leaves them) made
// straight again.
void toStraightAlpha(Texture& picture);

}  // namespace cs
