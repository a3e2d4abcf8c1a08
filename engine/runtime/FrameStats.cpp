/*
 * Sorts frame times into bins that widen in proportion, and keeps a short list of the slowest
 * frames beside them. record() fills both. percentile() reads only the bins, so frames the list
 * has dropped still count.
 */
#include "engine/runtime/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace cs {

void FrameStats::record(double at, double seconds, std::vector<FrameNotes::Note> notes) {
    ++frames_;
    const double t = std::max(seconds, 0.0);
    // Bin 0 takes times up to kShortest, zero among them, which has no usable logarithm. A frame
    // of 0.016 s gives log(160000) / log(1.001), about 11988.9, so bin 11989.
    const auto bin = t <= kShortest ? std::size_t{0}
                                    : static_cast<std::size_t>(std::log(t / kShortest) / std::log(kBinRatio)) + 1;
    if (bin >= bins_.size()) bins_.resize(bin + 1);
    bins_[bin].count += 1;
    bins_[bin].longest = std::max(bins_[bin].longest, t);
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
    if (frames_ == 0) return 0;
    const double n = static_cast<double>(frames_);
    // p * n first: 99 / 100 * 100 would round up past 99.
    const auto rank = static_cast<int64_t>(std::clamp(std::ceil(std::clamp(p, 0.0, 100.0) * n / 100.0 - 1e-9), 1.0, n));
    // Five frames at p = 50 give 2.5, rounded up to rank 3: the walk ends at the bin where the
    // running count reaches 3.
    int64_t seen = 0;
    for (const Bin& b : bins_) {
        seen += b.count;
        if (seen >= rank) return b.longest;
    }
    return bins_.back().longest;
}

}  // namespace cs
