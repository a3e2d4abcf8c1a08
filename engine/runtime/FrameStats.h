#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/runtime/FrameNotes.h"

namespace cs {

// The times of a run's frames, and the slowest few with what they did. The times are counted in
// narrow bins (kBinRatio wide, from kShortest up), each with the longest time it holds, so that
// a day-long run takes no more memory than a minute's: a percentile is a frame's own time, at
// most 0.1 % above the exact nearest rank.
class FrameStats {
public:
    struct Frame {
        int64_t number = 0;  // 1 for the first frame recorded
        double at = 0;       // the run's time when it ran, seconds
        double seconds = 0;  // how long it took
        std::vector<FrameNotes::Note> notes;
    };

    explicit FrameStats(std::size_t slowestKept = 5) : slowestKept_(slowestKept) {}

    void record(double at, double seconds, std::vector<FrameNotes::Note> notes = {});

    int64_t frames() const { return frames_; }
    // The nearest-rank percentile: the shortest time that at least p percent of the frames do
    // not exceed (p from 0 to 100). 0 before any frame.
    double percentile(double p) const;
    double median() const { return percentile(50); }
    double max() const { return percentile(100); }
    // The slowest frames, slowest first; of equally slow frames the earlier.
    const std::vector<Frame>& slowest() const { return slowest_; }

    static constexpr double kShortest = 1e-7;  // seconds; shorter times share the first bin
    static constexpr double kBinRatio = 1.001;

private:
    struct Bin {
        int64_t count = 0;
        double longest = 0;
    };
    std::size_t slowestKept_;
    int64_t frames_ = 0;
    std::vector<Bin> bins_;  // grows only up to the bin of the longest time
    std::vector<Frame> slowest_;
};

}  // namespace cs
