// The raster worker makes pictures ahead of the frames only as far as the pixels it made and
// that were not let go of allow, taken or not; a picture a frame waits for is made regardless.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "DrawFixture.h"
#include "engine/sdl/RasterWorker.h"

using namespace cs;
using cs::testing::testDataDir;

namespace {

using Finished = std::pair<sdl::RasterJob, sdl::RasterOutcome>;

size_t pixelsOf(const Finished& f) {
    size_t n = 0;
    for (const sdl::MadeRaster& r : f.second.rasters) n += r.pixels.rgba.size();
    return n;
}

// Takes what the worker finishes until `count` jobs are in or nothing more comes for `quiet`;
// with `letGo`, lets go of each one's pixels at once, as an upload does.
void takeUntil(sdl::RasterWorker& worker, std::vector<Finished>& taken, size_t count, std::chrono::milliseconds quiet,
               bool letGo = false) {
    auto lastCame = std::chrono::steady_clock::now();
    while (taken.size() < count && std::chrono::steady_clock::now() - lastCame < quiet) {
        worker.waitForFinished(0.05);
        for (auto& f : worker.takeFinished()) {
            if (letGo) worker.released(pixelsOf(f));
            taken.push_back(std::move(f));
            lastCame = std::chrono::steady_clock::now();
        }
    }
}

}  // namespace

TEST(RasterWorkerRoom, PicturesMadeAheadHoldAtMostTheWaitingBytesUntilLetGo) {
    sdl::RasterWorker worker(nullptr);
    const std::string svg = testDataDir() + "/quadrants.svg";
    constexpr size_t kAhead = 12;
    for (int i = 0; i < static_cast<int>(kAhead); ++i)  // about 1 MB of pixels each
        worker.ask({svg, 500 + i, 500 + i, SpriteFit::Contain, 0, 0}, false);

    std::vector<Finished> taken;
    takeUntil(worker, taken, kAhead, std::chrono::milliseconds(2000));
    size_t held = 0, largest = 0;
    for (const Finished& f : taken) {
        held += pixelsOf(f);
        largest = std::max(largest, pixelsOf(f));
    }
    ASSERT_GT(largest, 0u);
    EXPECT_LT(taken.size(), kAhead) << "taking them does not make room: only letting them go does";
    EXPECT_LE(held, sdl::RasterWorker::kMaxWaitingBytes + largest);
    EXPECT_EQ(worker.heldBytes(), held);

    worker.ask({svg, 300, 300, SpriteFit::Contain, 0, 0}, true);
    std::vector<Finished> urgent;
    takeUntil(worker, urgent, 1, std::chrono::milliseconds(10000));
    ASSERT_EQ(urgent.size(), 1u) << "a picture a frame waits for is made with no room left";
    EXPECT_EQ(urgent[0].first.boxWidth, 300);

    worker.released(held + pixelsOf(urgent[0]));
    takeUntil(worker, taken, kAhead, std::chrono::milliseconds(10000), true);
    EXPECT_EQ(taken.size(), kAhead) << "once let go of, the rest are made";
}
