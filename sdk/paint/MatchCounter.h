#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace cs::paint {

// How many pixel positions (first to last pixel of the target) hold equal colours in both
// pictures; where the pixel counts differ, only the common prefix is compared.
int scanMatching(const Texture& canvas, const Texture& target);

// Keeps the match count of a canvas against one comparison target up to date from the pixels
// that strokes change, instead of reading both pictures in full at every check.
//
// Strokes report each pixel before they change it; the first old value since the last count is
// kept. At the next count only those pixels are compared with the target (old value against new
// value), which gives exactly what a full scan would. A full scan happens when there is no count
// yet, the target is a different picture or has changed, or the canvas was written by someone
// else (its version differs from the one after our own writes). A target is known by its address,
// size and version, and by a small sample of its pixels, which tells apart a new picture made in
// the place of a freed one. The target is only read while the caller hands it in, so it may die
// between counts.
class MatchCounter {
public:
    // The canvas was replaced or rewritten as a whole: the next count scans in full.
    void invalidate();
    // A stroke is about to change canvas pixel `index`, which holds `before`.
    void noteChange(std::size_t index, Color32 before) {
        if (!valid_) return;  // the next count scans in full anyway
        if (touched_[index]) return;
        touched_[index] = 1;
        pending_.push_back({index, before});
    }
    // Around our own writes to the canvas: anything written by others since the last of them
    // makes the next count scan in full; what we write ourselves is noted pixel by pixel.
    void beginWrites(const Texture& canvas) {
        if (valid_ && canvas.version() != canvasVersion_) invalidate();
    }
    void endWrites(const Texture& canvas) { canvasVersion_ = canvas.version(); }

    int count(const Texture& canvas, const Texture& target);

    int fullScans() const { return fullScans_; }  // how often count() had to scan in full

private:
    struct Change {
        std::size_t index;
        Color32 before;
    };
    void rescan(const Texture& canvas, const Texture& target);

    struct TargetId {
        const Texture* address = nullptr;  // identity only; never read outside count()
        int width = 0, height = 0;
        uint64_t version = 0;
        uint64_t sample = 0;
        bool operator==(const TargetId&) const = default;
    };
    static TargetId idOf(const Texture& target);

    bool valid_ = false;
    TargetId target_;
    uint64_t canvasVersion_ = 0;
    int count_ = 0;
    int fullScans_ = 0;
    std::vector<uint8_t> touched_;
    std::vector<Change> pending_;
};

}  // namespace cs::paint
