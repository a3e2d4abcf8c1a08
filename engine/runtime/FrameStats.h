#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/runtime/FrameNotes.h"

namespace cs {

// The time of every frame of a run, and the slowest few with what they did.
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

    int64_t frames() const { return static_cast<int64_t>(times_.size()); }
    // The nearest-rank percentile: the shortest time that at least p percent of the frames do
    // not exceed (p from 0 to 100). 0 before any frame.
    double percentile(double p) const;
    double median() const { return percentile(50); }
    double max() const { return percentile(100); }
    // The slowest frames, slowest first; of equally slow frames the earlier.
    const std::vector<Frame>& slowest() const { return slowest_; }

private:
    std::size_t slowestKept_;
    std::vector<double> times_;
    std::vector<Frame> slowest_;
};

}  // namespace cs
