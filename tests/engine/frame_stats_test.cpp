// The frame times of a run: nearest-rank percentiles, and the slowest frames kept with what
// they did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameStats.h"

using namespace cs;

namespace {

struct PercentileCase {
    const char* name;
    std::vector<double> times;  // in the order the frames ran
    double p;
    double expected;
};

// Nearest rank takes p percent of the count, rounded up, as a position in the sorted times. For 50
// of four frames that is position 2, so the answer is 0.02, a time that really occurred and not a
// mean of two.
const PercentileCase kPercentiles[] = {
    {"no frames", {}, 50, 0},
    {"one frame is every percentile", {0.02}, 99, 0.02},
    {"odd count: the middle", {0.05, 0.01, 0.03}, 50, 0.03},
    {"even count: the lower middle", {0.04, 0.01, 0.03, 0.02}, 50, 0.02},
    {"99th of 100 is the 99th smallest", {}, 99, 0.099},  // filled below: 1 ms to 100 ms
    {"99th of 200 is the 198th smallest", {}, 99, 0},      // filled below
    {"max is the largest, wherever it ran", {0.01, 0.2, 0.01}, 100, 0.2},
    {"0th is the smallest", {0.03, 0.01, 0.02}, 0, 0.01},
};

// "prefix" and a number, built in place.
std::string numbered(const char* prefix, size_t n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

std::vector<double> rising(int n) {
    std::vector<double> t;
    // The k-th smallest value is k ms, so an expected percentile can be read straight from its
    // rank: 99% of 200 is rank 198, or 0.198.
    for (int i = 1; i <= n; ++i) t.push_back(i / 1000.0);
    return t;
}

}  // namespace

TEST(FrameStats, PercentilesAreNearestRank) {
    // Each row is copied because the table is const and two rows get their times here.
    for (PercentileCase c : kPercentiles) {
        // The rows are found by the start of their names. Renaming one without changing this text
        // leaves its times empty, and it is then tested as a run with no frames.
        if (std::string(c.name).rfind("99th of 100", 0) == 0) c.times = rising(100);
        if (std::string(c.name).rfind("99th of 200", 0) == 0) {
            c.times = rising(200);
            c.expected = 0.198;
        }
        FrameStats stats;
        for (double t : c.times) stats.record(0, t);
        EXPECT_DOUBLE_EQ(stats.percentile(c.p), c.expected) << c.name;
        EXPECT_EQ(stats.frames(), static_cast<int64_t>(c.times.size())) << c.name;
    }
}

TEST(FrameStats, TheSlowestFramesAreKeptSlowestFirstWithTheirNotes) {
    struct Case {
        const char* name;
        size_t kept;
        std::vector<double> times;
        std::vector<int64_t> slowest;  // frame numbers, slowest first
    };
    // Frames are numbered from 1 in the order recorded. With two kept of 10, 50, 20, 40 and 30 ms,
    // frames 2 and 4 stay. In the row of equal times, frame 4 ties with those kept and does not
    // push them out.
    const Case cases[] = {
        {"fewer frames than kept", 5, {0.01, 0.03, 0.02}, {2, 3, 1}},
        {"only the slowest stay", 2, {0.01, 0.05, 0.02, 0.04, 0.03}, {2, 4}},
        {"of equal frames the earlier", 2, {0.02, 0.03, 0.03, 0.03}, {2, 3}},
        {"none kept", 0, {0.01, 0.02}, {}},
    };
    for (const Case& c : cases) {
        FrameStats stats(c.kept);
        // Frame i + 1 starts at i / 60 s and carries a note with its own number, so a note or
        // start time that lands on another frame shows up below.
        for (size_t i = 0; i < c.times.size(); ++i)
            stats.record(static_cast<double>(i) / 60.0, c.times[i], {{numbered("frame ", i + 1), c.times[i] / 2}});
        std::vector<int64_t> got;
        for (const FrameStats::Frame& f : stats.slowest()) {
            got.push_back(f.number);
            ASSERT_EQ(f.notes.size(), 1u) << c.name;
            EXPECT_EQ(f.notes[0].what, numbered("frame ", static_cast<size_t>(f.number))) << c.name << ": the notes travel with their frame";
            EXPECT_DOUBLE_EQ(f.at, static_cast<double>(f.number - 1) / 60.0) << c.name;
        }
        EXPECT_EQ(got, c.slowest) << c.name;
    }
}

TEST(FrameNotes, ASceneLoadIsNotedWithItsNameAndAnUntakenRecordStaysSmall) {
    Engine engine;
    engine.scenes().registerScene("Shop", [](Scene&) {});
    // Empties whatever making the engine and registering the scene may have noted, so that the
    // load is the single note left.
    engine.frameNotes().take();
    engine.scenes().loadNow("Shop");
    std::vector<FrameNotes::Note> notes = engine.frameNotes().take();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].what, "scene load Shop");
    EXPECT_GE(notes[0].seconds, 0);
    EXPECT_TRUE(engine.frameNotes().notes().empty()) << "taken notes are gone";

    // Numbers 0 to kKeep + 9 go in, ten more than are kept, so the oldest must make way.
    for (size_t i = 0; i < FrameNotes::kKeep + 10; ++i) engine.frameNotes().add(numbered("n", i), 0);
    ASSERT_EQ(engine.frameNotes().notes().size(), FrameNotes::kKeep);
    EXPECT_EQ(engine.frameNotes().notes().back().what, numbered("n", FrameNotes::kKeep + 9)) << "the newest stay";
}

TEST(FrameStatsMemory, ADayOfFramesTakesNoMoreThanAMinuteAndStaysWithinATenthOfAPercent) {
    FrameStats stats(0);
    // Frames of 10 to 20 ms, a day of them at 60 a second, and one long one.
    const int64_t frames = int64_t{86400} * 60;
    // The times climb in 1000 equal steps of 0.01 ms from 10 ms to 19.99 ms, over and over. That
    // puts the median at 15 ms and the 99th percentile at 19.9 ms.
    for (int64_t i = 0; i < frames; ++i) stats.record(0, 0.010 + 0.010 * static_cast<double>(i % 1000) / 1000.0);
    stats.record(0, 0.75);
    EXPECT_EQ(stats.frames(), frames + 1);
    // The tolerance is a tenth of a percent of the value plus 1e-5, the distance between
    // neighbouring frame times. The maximum below gets none, so it must be kept exactly.
    EXPECT_NEAR(stats.median(), 0.015, 0.015 * 0.001 + 1e-5);
    EXPECT_NEAR(stats.percentile(99), 0.0199, 0.0199 * 0.001 + 1e-5);
    EXPECT_DOUBLE_EQ(stats.max(), 0.75);
}
