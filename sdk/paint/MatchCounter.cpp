/*
 * Counts the pixels that agree between a canvas and a target picture, by a full read or by
 * correcting a remembered count. A full scan sets the count and empties the change list; strokes
 * then record old colours in it, and the next count settles them against the target.
 */
#include "sdk/paint/MatchCounter.h"

#include <algorithm>

namespace cs::paint {

int scanMatching(const Texture& canvas, const Texture& target) {
    const auto& a = canvas.pixels();
    const auto& b = target.pixels();
    const std::size_t n = std::min(a.size(), b.size());
    int matches = 0;
    for (std::size_t i = 0; i < n; ++i) matches += a[i] == b[i] ? 1 : 0;
    return matches;
}

MatchCounter::TargetId MatchCounter::idOf(const Texture& target) {
    // FNV-1a over a few pixels spread over the picture: cheap, and enough to notice another picture.
    constexpr std::size_t kSamples = 61;
    const auto& px = target.pixels();
    uint64_t hash = 1469598103934665603ull;
    for (std::size_t k = 0; k < kSamples; ++k) {
        // Spreads the samples from the first pixel (k = 0) to the last (k = 60); with 204800
        // pixels, k = 1 reads index 3413.
        const Color32 c = px[k * (px.size() - 1) / (kSamples - 1)];
        for (uint8_t byte : {c.r, c.g, c.b, c.a}) hash = (hash ^ byte) * 1099511628211ull;
    }
    return {&target, target.width(), target.height(), target.version(), hash};
}

void MatchCounter::invalidate() {
    valid_ = false;
    pending_.clear();
    touched_.clear();
}

void MatchCounter::rescan(const Texture& canvas, const Texture& target) {
    count_ = scanMatching(canvas, target);
    ++fullScans_;
    valid_ = true;
    target_ = idOf(target);
    canvasVersion_ = canvas.version();
    pending_.clear();
    touched_.assign(canvas.pixels().size(), 0);
}

int MatchCounter::count(const Texture& canvas, const Texture& target) {
    const bool sameTarget = valid_ && target_ == idOf(target);
    if (!sameTarget || canvasVersion_ != canvas.version() || touched_.size() != canvas.pixels().size()) {
        rescan(canvas, target);
        return count_;
    }
    const auto& now = canvas.pixels();
    const auto& goal = target.pixels();
    const std::size_t n = std::min(now.size(), goal.size());
    for (const Change& c : pending_) {
        // Cleared even for pixels past the common prefix, or later changes to them would no longer
        // be noted.
        touched_[c.index] = 0;
        if (c.index >= n) continue;
        const Color32 want = goal[c.index];
        // A pixel that matched and no longer does gives 0 - 1 = -1; one painted away and back
        // gives 0.
        count_ += (now[c.index] == want ? 1 : 0) - (c.before == want ? 1 : 0);
    }
    pending_.clear();
    return count_;
}

}  // namespace cs::paint
