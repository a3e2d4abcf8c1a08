// Work away from the frames: headless it runs at once, in order; on the desktop on a thread of
// its own, its completion back on the main thread at the start of a later frame.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"

using namespace cs;

// Both callbacks have run before startOnWorker returns, so 1 and 2 come before the 3 pushed after
// the call. That is also why a plain vector needs no lock here.
TEST(PlatformWorker, HeadlessRunsTheWorkAndItsCompletionAtOnceInOrder) {
    Engine engine;
    std::vector<int> order;
    engine.platform().startOnWorker([&] { order.push_back(1); }, [&] { order.push_back(2); });
    order.push_back(3);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(PlatformWorker, TheDesktopWorksOnAnotherThreadAndCompletesOnTheMainThreadInALaterFrame) {
    EngineConfig cfg;
    cfg.platform = std::make_unique<DesktopPlatform>();
    Engine engine(std::move(cfg));
    const std::thread::id main = std::this_thread::get_id();
    // Atomic because the worker thread sets it. The completion's variables can stay plain, since
    // the completion runs on the main thread inside step.
    std::atomic<bool> worked{false};
    std::thread::id workedOn;
    std::thread::id doneOn;
    int doneInFrame = -1;
    engine.platform().startOnWorker(
        [&] {
            workedOn = std::this_thread::get_id();
            // Set after workedOn, so a main thread that reads true here can read workedOn without
            // a race.
            worked = true;
        },
        [&] {
            doneOn = std::this_thread::get_id();
            doneInFrame = static_cast<int>(engine.time().frameCount);
        });
    EXPECT_EQ(doneInFrame, -1) << "nothing completes inside the call";
    // The time limit turns a completion that never arrives into a failed check instead of a hang.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (doneInFrame < 0 && std::chrono::steady_clock::now() < giveUp) {
        // Completions are delivered by stepping the engine, so waiting without step would never
        // see one.
        engine.step(1.f / 60.f);
        if (doneInFrame < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(worked);
    EXPECT_NE(workedOn, main);
    EXPECT_EQ(doneOn, main);
    EXPECT_GE(doneInFrame, 1);
}

TEST(PlatformWorker, AnEngineThatGoesWaitsForTheRunningWorkAndDropsTheRest) {
    // Each job holds its own share of the counter, so the count outlives the engine and can be
    // read after the block.
    auto ran = std::make_shared<std::atomic<int>>(0);
    {
        EngineConfig cfg;
        cfg.platform = std::make_unique<DesktopPlatform>();
        Engine engine(std::move(cfg));
        // Fifty jobs of 2 ms need at least 100 ms one after another, far longer than queuing them
        // takes, so most are still waiting when the engine is destroyed.
        for (int i = 0; i < 50; ++i)
            engine.platform().startOnWorker(
                [ran] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    ++*ran;
                },
                [] { FAIL() << "no completion runs once the engine goes"; });
    }
    const int atExit = *ran;
    EXPECT_LT(atExit, 50) << "the waiting work was dropped";
    // Long enough for several more 2 ms jobs, so a worker still running would change the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(*ran, atExit) << "nothing runs after the engine went";
}
