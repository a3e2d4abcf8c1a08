/*
 * Checks what a routine sees when it awaits a tween: when it resumes, which result it gets and
 * what happens if one side ends early. Stage holds a world with a host that runs the routines and
 * a separate target that the tweens move, so either can be hidden or destroyed without the other.
 * The routines write their findings through pointers or into marks, which the tests read after
 * stepping. The awaited result is true for a tween that finished and false for one that was
 * killed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Object.h"
#include "engine/headless/TestWorld.h"
#include "engine/tween/Tween.h"

using namespace cs;

namespace {

struct Host : Component {};

// A host whose routines await tweens on a separate target object.
struct Stage {
    TestWorld w;
    Host* host = nullptr;
    Object* target = nullptr;
    std::vector<std::string> marks;
    Stage() {
        w.loadFixture([this](Scene& s) {
            host = &s.create("Host").add<Host>();
            target = &s.create("Target");
        });
    }
    int64_t frame() { return w.time().frameCount; }
};

// Delay and duration are in seconds of the clock that realtime selects; speed affects the game
// clock alone.
struct Timing {
    const char* what;
    float speed;
    float delay;
    float duration;
    bool realtime;
};

// Started inside a frame (in the routines step), as the game's routines start their tweens.
Routine awaitMove(Stage* s, Timing c, int64_t* resumed, bool* finished, float* xAtResume) {
    co_await nextFrame();
    *finished = co_await tween::moveX(*s->target, 4, c.duration).delay(c.delay).realtime(c.realtime);
    *resumed = s->frame();
    *xAtResume = s->target->position().x;
}

// The yardstick for awaitMove: it begins with the same nextFrame and then waits for delay plus
// duration in one go, so both count from the same frame.
Routine waitAsLong(Stage* s, Timing c, int64_t* resumed) {
    co_await nextFrame();
    if (c.realtime)
        co_await waitRealtime(c.delay + c.duration);
    else
        co_await waitSeconds(c.delay + c.duration);
    *resumed = s->frame();
}

}  // namespace

TEST(AwaitTween, GoesOnAtTheEndExactlyWhereAWaitOfTheSameLengthWould) {
    // At 60 frames a second 0.41 s is 24.6 frames, so that tween ends between two frames, where
    // rounding could set the two routines apart.
    const Timing cases[] = {
        {"one second", 1, 0, 1, false},
        {"three seconds", 1, 0, 3, false},
        {"off the frame grid", 1, 0, 0.41f, false},
        {"with a delay", 1, 0.25f, 0.5f, false},
        {"at half speed", 0.5f, 0, 1, false},
        {"long, with a delay, at half speed", 0.5f, 0.25f, 5.8f, false},
        {"real time while the game clock stands still", 0, 0.1f, 0.75f, true},
        {"no duration", 1, 0, 0, false},
    };
    for (const Timing& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        s.w.time().speed = c.speed;
        int64_t awaited = -1, waited = -1;
        bool finished = false;
        float x = 0;
        s.host->run(awaitMove(&s, c, &awaited, &finished, &x));
        s.host->run(waitAsLong(&s, c, &waited));
        // The factor 2 is for half speed: the longest case needs 6.05 game seconds, which take
        // 12.1 real ones, and the run lasts 13.1.
        s.w.runFor(2 * (c.delay + c.duration) + 1);
        EXPECT_TRUE(finished);
        // Without this, two routines that never resumed would both hold -1 and pass as equal.
        EXPECT_GT(awaited, 1);
        EXPECT_EQ(awaited, waited);
        EXPECT_FLOAT_EQ(x, 4) << "the tween has reached its end";
    }
}

namespace {
Routine awaitInChild(Stage* s, bool* result) {
    s->marks.push_back("child waits");
    *result = co_await tween::moveX(*s->target, 4, 1).ease(Ease::Linear);
    s->marks.push_back("child goes on");
}
// Puts a caller between the host and the awaiting child, to show that going on and ending both
// pass up the chain.
Routine awaitThroughChild(Stage* s, bool* result) {
    co_await awaitInChild(s, result);
    s->marks.push_back("caller goes on");
}
}  // namespace

TEST(AwaitTween, AKilledTweenLetsTheRoutineGoOnAndADestroyedTargetEndsIt) {
    struct Case {
        const char* what;
        std::function<void(Stage&)> interrupt;
        bool goesOn;
        float x;  // where the target is left; < 0: not checked
    };
    // After 30 frames the linear move to 4 is half done, hence 2. A kill at the end values puts
    // the target at 4, but the result is still false because the tween did not finish by itself.
    const Case cases[] = {
        {"killed by its target", [](Stage& s) { tween::kill(*s.target); }, true, 2},
        {"killed at its end values", [](Stage& s) { tween::kill(*s.target, true); }, true, 4},
        {"target destroyed", [](Stage& s) { destroy(*s.target); }, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        // Starts as true, so a false afterwards was written by the child.
        bool result = true;
        s.host->run(awaitThroughChild(&s, &result));
        s.w.step(30);  // half-way
        c.interrupt(s);
        s.w.step();
        if (c.goesOn) {
            EXPECT_EQ(s.marks, (std::vector<std::string>{"child waits", "child goes on", "caller goes on"}))
                << "it goes on in the next frame";
            EXPECT_FALSE(result) << "the co_await tells that the tween did not finish";
        } else {
            s.w.step(2);
            EXPECT_EQ(s.marks, (std::vector<std::string>{"child waits"}));
            EXPECT_EQ(s.w.engine().routines().running(), 0u) << "the caller ended with the child";
            EXPECT_TRUE(s.host->alive());
        }
        if (c.x >= 0) {
            // The move had 30 frames left, so 40 more would show a tween that was still running.
            s.w.step(40);
            EXPECT_NEAR(s.target->position().x, c.x, 1e-3) << "it stopped where it was killed";
        }
    }
}

namespace {
// With loops(-1) the shake has no end of its own, so just a kill lets this routine reach its mark.
Routine awaitEndless(Stage* s, bool* result) {
    *result = co_await tween::shakeRotation(*s->target, 0.5f, 10).loops(-1);
    s->marks.push_back("after the loop");
}
Routine awaitOnce(Stage* s) {
    co_await tween::moveX(*s->target, 4, 1);
    s->marks.push_back("never");
}
}  // namespace

TEST(AwaitTween, AnEndlessLoopIsAwaitedUntilItIsKilled) {
    Stage s;
    bool result = true;
    s.host->run(awaitEndless(&s, &result));
    // Long enough for six rounds of 0.5 s, none of which may wake the routine.
    s.w.runFor(3);
    EXPECT_TRUE(s.marks.empty());
    tween::kill(*s.target);
    s.w.step();
    EXPECT_EQ(s.marks, (std::vector<std::string>{"after the loop"}));
    EXPECT_FALSE(result);
}

TEST(AwaitTween, TheTweenOutlivesARoutineThatEndsWithItsObject) {
    Stage s;
    s.host->run(awaitOnce(&s));
    s.w.step(10);
    // Hiding the host ends the routine but not the tween, which belongs to the target and still
    // reaches 4 in the time left.
    s.host->object().setVisible(false);
    s.w.runFor(1.2);
    EXPECT_TRUE(s.marks.empty());
    EXPECT_FLOAT_EQ(s.target->position().x, 4);
}
