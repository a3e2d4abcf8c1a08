/*
 * Checks when and where an ad network reports its start, and how its debug panel answers, by
 * stepping frames by hand. A callback is handed over, frames are run through the fixture, and the
 * counters and frame numbers it left are compared. The start notice arrives on another thread, so
 * work for the main thread is passed on with runOnMainThread and runs one frame later.
 */
#include <atomic>
#include <thread>

#include "AdsTestSupport.h"

using namespace adstest;

namespace {

class StartUp : public AdsTest {};

TEST_F(StartUp, NoticeComesFromAnotherThreadAndWhatItPostsRunsAtTheStartOfTheNextFrame) {
    const auto mainThread = std::this_thread::get_id();
    // Atomic because the callback increments it on another thread while this one reads it.
    std::atomic<int> notices{0};
    std::thread::id noticeThread;
    int adapters = 0;
    // -1 is no real frame number, so it stands for work that has not run yet.
    int64_t preloadFrame = -1;
    bool preloadOnMain = false;

    net.start([&](const StartReport& report) {
        notices++;
        noticeThread = std::this_thread::get_id();
        adapters = static_cast<int>(report.sources.size());
        AdNetwork::runOnMainThread(e, [&] {
            preloadFrame = e.time().frameCount;
            preloadOnMain = std::this_thread::get_id() == mainThread;
        });
    });
    EXPECT_EQ(notices, 0) << "the notice must not arrive inside start()";
    EXPECT_FALSE(net.started());

    frames(1);
    ASSERT_EQ(notices, 1);
    EXPECT_NE(noticeThread, mainThread);
    EXPECT_GE(adapters, 1);
    EXPECT_TRUE(net.started());
    EXPECT_EQ(preloadFrame, -1) << "posted work waits for the next frame";

    frames(1);
    EXPECT_EQ(preloadFrame, 2) << "posted from the notice, it runs at the start of frame 2 on every run";
    EXPECT_TRUE(preloadOnMain);
    frames(3);
    EXPECT_EQ(notices, 1);
}

TEST_F(StartUp, EveryCallerIsToldOnceIncludingLateOnes) {
    int first = 0, second = 0, late = 0;
    net.start([&](const StartReport&) { first++; });
    net.start([&](const StartReport&) { second++; });
    frames(2);
    // The start was over after the first frame, so this caller comes late and must still get one
    // notice of its own.
    net.start([&](const StartReport&) { late++; });
    frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(late, 1);
}

TEST_F(StartUp, NoticeCalledFromInsideAFrameStillLandsBeforeTheNextFramesTasks) {
    // The game starts the network from a component's onStart: the same frame's tick delivers it.
    int64_t noticeFrame = -1, taskFrame = -1;
    // The posted task runs inside frame 1, so start() is called in mid-frame. The notice is due in
    // that same frame, and the work it posts in frame 2.
    e.post([&] {
        net.start([&](const StartReport&) {
            noticeFrame = e.time().frameCount;
            AdNetwork::runOnMainThread(e, [&] { taskFrame = e.time().frameCount; });
        });
    });
    frames(3);
    EXPECT_EQ(noticeFrame, 1);
    EXPECT_EQ(taskFrame, 2);
}

struct PanelCase {
    const char* name;
    bool started;
    bool offline;
    bool opens;
};

class DebugPanel : public AdsTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(DebugPanel, ReportsAtTheNextFrameWhetherItOpened) {
    const PanelCase& c = GetParam();
    if (c.started) {
        net.start(nullptr);
        frames(1);
    }
    // Set after the start, so in the Offline case the network is already started and this switch
    // alone keeps the panel shut.
    configure([&](AdNetworkConfig& cfg) { cfg.offline = c.offline; });
    int calls = 0;
    bool gotError = false;
    net.openDebugPanel([&](const AdFailure* failure) {
        calls++;
        // A null failure means the panel opened. A failure with an empty message leaves this
        // false, so the failing cases require a text too.
        gotError = failure != nullptr && !failure->message.empty();
    });
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gotError, !c.opens);
}

INSTANTIATE_TEST_SUITE_P(Cases, DebugPanel,
                         ::testing::Values(PanelCase{"Ready", true, false, true},
                                           PanelCase{"BeforeTheStart", false, false, false},
                                           PanelCase{"Offline", true, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
