#include "engine/runtime/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace cs {

void FrameStats::record(double at, double seconds, std::vector<FrameNotes::Note> notes) {
    times_.push_back(seconds);
    if (slowestKept_ == 0) return;
    if (slowest_.size() == slowestKept_ && seconds <= slowest_.back().seconds) return;
    Frame frame{frames(), at, seconds, std::move(notes)};
    // After the frames at least as slow, so that the earlier of two equal frames stays ahead.
    auto place = std::upper_bound(slowest_.begin(), slowest_.end(), seconds,
                                  [](double s, const Frame& f) { return s > f.seconds; });
    slowest_.insert(place, std::move(frame));
    if (slowest_.size() > slowestKept_) slowest_.pop_back();
}

double FrameStats::percentile(double p) const {
    if (times_.empty()) return 0;
    const double n = static_cast<double>(times_.size());
    // p * n first: 99 / 100 * 100 would round up past 99.
    const double rank = std::clamp(std::ceil(std::clamp(p, 0.0, 100.0) * n / 100.0 - 1e-9), 1.0, n);
    std::vector<double> sorted = times_;
    auto at = sorted.begin() + static_cast<std::ptrdiff_t>(rank) - 1;
    std::nth_element(sorted.begin(), at, sorted.end());
    return *at;
}

}  // namespace cs
