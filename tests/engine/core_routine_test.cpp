/*
 * Drives routines through a headless world and checks when they resume and what ends them. The
 * fixture loads a scene with one host, the routines it runs write to marks, and the tests read
 * marks between steps. A routine runs at once up to its first wait, so marks can hold entries
 * before a step is taken. The expected counts rest on 60 frames a second, at which a 1 s wait
 * takes 60 steps.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/headless/TestWorld.h"

using namespace cs;

namespace {

struct Host : Component {};

struct RoutineTest : ::testing::Test {
    TestWorld w;
    Host* host = nullptr;
    // Holds what was marked and the real time in seconds, which keeps moving when the game clock
    // is slowed or stopped.
    std::vector<std::pair<std::string, double>> marks;
    void SetUp() override {
        w.loadFixture([this](Scene& s) { host = &s.create("Host").add<Host>(); });
    }
    void mark(const std::string& what) { marks.push_back({what, w.time().realTime}); }
};

}  // namespace

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenResumesOnTime) {
    // The fixture comes in as a parameter, not a capture: parameters are copied into the
    // coroutine, while captures would die with this temporary lambda before the first resume.
    host->run([](RoutineTest* t) -> Routine {
        t->mark("start");
        co_await waitSeconds(1);
        t->mark("after 1s");
        co_await nextFrame();
        t->mark("next frame");
    }(this));
    ASSERT_EQ(marks.size(), 1u);
    // 59 frames are about 0.983 s, just short of the wait; the next one completes it.
    w.step(59);
    EXPECT_EQ(marks.size(), 1u);
    w.step(1);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[1].second, 1.0, 1.0 / 60 + 1e-6);
    w.step();
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(w.engine().routines().running(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    // At half speed one game second takes two real ones, so at 1.05 s just the real wait is over,
    // and at 2.05 s both are.
    w.time().speed = 0.5f;
    host->run([](RoutineTest* t) -> Routine {
        co_await waitSeconds(1);
        t->mark("scaled");
    }(this));
    host->run([](RoutineTest* t) -> Routine {
        co_await waitRealtime(1);
        t->mark("real");
    }(this));
    w.runFor(1.05);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].first, "real");
    w.runFor(1.0);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[1].first, "scaled");
    EXPECT_NEAR(marks[1].second, 2.0, 2.0 / 60);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaits) {
    w.time().speed = 0;
    host->run([](RoutineTest* t) -> Routine {
        co_await waitSeconds(0.3);
        t->mark("scaled");
    }(this));
    w.runFor(5);
    EXPECT_TRUE(marks.empty());
}

TEST_F(RoutineTest, EndsWhenTheObjectIsDeactivatedOrDestroyedAndWhenStopped) {
    auto forever = [](RoutineTest* t, std::string name) -> Routine {
        for (;;) {
            co_await nextFrame();
            t->mark(name);
        }
    };
    RoutineHandle h = host->run(forever(this, "stopped"));
    // The routine is already suspended in its first nextFrame, so stopping it now leaves no mark
    // at all.
    host->stopRoutine(h);
    w.step(3);
    EXPECT_TRUE(marks.empty());

    host->run(forever(this, "deactivated"));
    w.step(2);
    EXPECT_EQ(marks.size(), 2u);
    // Hiding the object ends the routine for good, so the count stays at the 2 marks of the two
    // frames before.
    host->object().setVisible(false);
    host->object().setVisible(true);  // coming back does not revive it
    w.step(3);
    EXPECT_EQ(marks.size(), 2u);

    host->run(forever(this, "destroyed"));
    destroy(host->object());
    w.step(3);
    EXPECT_EQ(w.engine().routines().running(), 0u);
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
    host->run([](RoutineTest* t) -> Routine {
        co_await nextFrame();
        // This does not cut the running code short; the routine ends at its next co_await, so the
        // mark below is still written.
        t->host->object().setVisible(false);
        t->mark("still runs to its next wait");
        co_await nextFrame();
        t->mark("never");
    }(this));
    w.step(4);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].first, "still runs to its next wait");
}

TEST_F(RoutineTest, DelayedCallsRunInScaledOrRealTimeAndDieWithTheirOwner) {
    int scaled = 0, real = 0, owned = 0;
    // With the game clock stopped, the call on scaled time can't come due, while the two on real
    // time would at 0.3 s.
    w.time().speed = 0;
    w.engine().delayedCall(0.3, true, [&] { ++real; });
    w.engine().delayedCall(0.3, false, [&] { ++scaled; });
    // The token ties the call to the host, which is destroyed before the time is up.
    w.engine().delayedCall(0.3, true, [&] { ++owned; }, host->token());
    destroy(host->object());
    w.runFor(0.35);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(owned, 0);
}

TEST_F(RoutineTest, PostedTasksRunAtTheStartOfTheNextFrame) {
    std::vector<std::string> order;
    w.engine().post([&] { order.push_back("posted"); });
    // This suspends at once in nextFrame, so both entries fall due in the same frame and their
    // order shows that posted tasks come before routines.
    host->run([](std::vector<std::string>* o) -> Routine {
        co_await nextFrame();
        o->push_back("routine");
    }(&order));
    EXPECT_TRUE(order.empty());
    w.step();
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "routine"}));
}

TEST_F(RoutineTest, ARoutineCanAwaitAnotherThatRunsToItsEnd) {
    auto child = [](RoutineTest* t, std::string name, double wait) -> Routine {
        t->mark(name + " start");
        // With a wait of 0 no suspension is reached and the child runs through inside the caller's
        // co_await.
        if (wait > 0) co_await waitSeconds(wait);
        t->mark(name + " end");
    };
    host->run([](RoutineTest* t, decltype(child) c) -> Routine {
        co_await c(t, "quick", 0);
        t->mark("after quick");
        co_await c(t, "slow", 0.5);
        t->mark("after slow");
    }(this, child));
    // The four are quick start, quick end, after quick and slow start.
    ASSERT_EQ(marks.size(), 4u) << "a child without waits finishes at once";
    EXPECT_EQ(marks[2].first, "after quick");
    w.step(29);
    EXPECT_EQ(marks.size(), 4u);
    w.step(1);
    ASSERT_EQ(marks.size(), 6u);
    EXPECT_EQ(marks[4].first, "slow end");
    EXPECT_EQ(marks[5].first, "after slow") << "the caller goes on in the same frame";
    EXPECT_EQ(w.engine().routines().running(), 0u);
}

TEST_F(RoutineTest, StoppingTheCallerStopsTheChildItWaitsFor) {
    auto child = [](RoutineTest* t) -> Routine {
        for (;;) {
            co_await nextFrame();
            t->mark("child");
        }
    };
    host->run([](RoutineTest* t, decltype(child) c) -> Routine {
        co_await c(t);
        t->mark("never");
    }(this, child));
    w.step(2);
    EXPECT_EQ(marks.size(), 2u);
    // Hiding the host ends the caller, and the child must go with it or it would add a mark in
    // each of the next three frames.
    host->object().setVisible(false);
    w.step(3);
    EXPECT_EQ(marks.size(), 2u);
}
