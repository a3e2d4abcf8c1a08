/*
 * Runs tween sequences in a headless world and checks the order and the frame in which their steps
 * happen. The fixture makes two objects to move and a host for routines, and mark() supplies
 * callbacks that write a name and the current frame into one shared list. A test builds a
 * sequence, in some cases lets a routine await it, steps the world and then reads that list and
 * the positions. Several tests also end a sequence early and check what becomes of the steps still
 * to come and of the awaiting routine.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Object.h"
#include "engine/headless/TestWorld.h"
#include "engine/tween/Tween.h"

using namespace cs;

namespace {

// Gives the awaiting routines an owner on an object of its own, so destroying a or b does not take
// the owner with it.
struct Host : Component {};

struct SequenceTest : ::testing::Test {
    TestWorld w;
    Host* host = nullptr;
    Object* a = nullptr;
    Object* b = nullptr;
    std::vector<std::pair<std::string, int64_t>> marks;  // what, in which frame
    // Also called by hand from the kill test's loop, where it loads a new fixture and points host,
    // a and b at the new objects.
    void SetUp() override {
        w.loadFixture([this](Scene& s) {
            host = &s.create("Host").add<Host>();
            a = &s.create("A");
            b = &s.create("B");
        });
    }
    std::function<void()> mark(std::string what) {
        // The frame is read when the callback runs, not when it is made, so one mark can be
        // prepared long before its moment.
        return [this, what] { marks.push_back({what, w.time().frameCount}); };
    }
    std::vector<std::string> marked() const {
        std::vector<std::string> out;
        for (auto& m : marks) out.push_back(m.first);
        return out;
    }
};

// Writes what the await yields to *result and then marks itself. If the routine is ended while
// waiting, neither happens, and both tests of early ends rely on this. The pointers are used after
// the suspension, so their targets must live until then.
Routine awaitSequence(SequenceTest* t, Sequence* s, bool* result) {
    *result = co_await *s;
    t->mark("routine")();
}

}  // namespace

TEST_F(SequenceTest, MovesFrameForFrameAsTheNestedCallbacksItReplaces) {
    tween::sequence(w.engine())
        .then(tween::scale(*a, {1.2f, 1.2f, 1}, 0.25f))
        .call(mark("a first"))
        .then(tween::scale(*a, {1, 1, 1}, 0.25f).delay(0.1f))
        .then(tween::moveX(*a, 3, 0.5f).ease(Ease::Linear))
        .call(mark("a last"));

    // The inner callbacks run long after this function has gone past them, so they copy the object
    // pointer and the last callback instead of referring to locals.
    Object* o = b;
    auto last = mark("b last");
    tween::scale(*b, {1.2f, 1.2f, 1}, 0.25f).onComplete([this, o, last] {
        mark("b first")();
        tween::scale(*o, {1, 1, 1}, 0.25f).delay(0.1f).onComplete([o, last] {
            tween::moveX(*o, 3, 0.5f).ease(Ease::Linear).onComplete(last);
        });
    });

    // The steps take 0.25 + 0.1 + 0.25 + 0.5 = 1.1 s, about 66 frames at 60 a second, so 80 frames
    // cover them. Comparing in every frame catches a hand-over that slips by one frame, which the
    // end values alone would hide.
    for (int frame = 0; frame < 80; ++frame) {
        w.step();
        ASSERT_FLOAT_EQ(a->localScale().x, b->localScale().x) << "frame " << frame;
        ASSERT_FLOAT_EQ(a->position().x, b->position().x) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(a->position().x, 3);
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[0].second, marks[1].second) << "first calls";
    EXPECT_EQ(marks[2].second, marks[3].second) << "last calls";
}

TEST_F(SequenceTest, CallsAndPausesRunInOrderAndTheWholeCanBeAwaited) {
    Sequence& s = tween::sequence(w.engine())
                      .call(mark("at once"))
                      .wait(0.5f)
                      .call(mark("after the pause"))
                      .then(tween::moveX(*a, 2, 0.5f))
                      .call(mark("after the move"))
                      .call(mark("and the next call"));
    bool result = false;
    host->run(awaitSequence(this, &s, &result));
    w.runFor(1.5);
    EXPECT_EQ(marked(), (std::vector<std::string>{"at once", "after the pause", "after the move", "and the next call",
                                                  "routine"}));
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_EQ(marks[0].second, 1);
    // Half a second at 60 frames a second is 30 frames, so the call before the pause costs no
    // frame of its own.
    EXPECT_EQ(marks[1].second, 30);
    EXPECT_EQ(marks[2].second, marks[3].second);
    EXPECT_EQ(marks[4].second, marks[3].second + 1) << "the routine goes on in the next frame";
    EXPECT_TRUE(result);
    EXPECT_FLOAT_EQ(a->position().x, 2);
}

TEST_F(SequenceTest, EachStepRunsOnItsOwnClock) {
    // Speed 0 holds the game clock still while the world goes on stepping, so only the step marked
    // realtime() can advance.
    w.time().speed = 0;
    tween::sequence(w.engine())
        .then(tween::moveX(*a, 2, 0.5f).realtime())
        .call(mark("real-time step done"))
        .then(tween::moveX(*b, 2, 0.5f));
    w.runFor(1);
    EXPECT_EQ(marked(), (std::vector<std::string>{"real-time step done"}));
    EXPECT_FLOAT_EQ(a->position().x, 2);
    EXPECT_FLOAT_EQ(b->position().x, 0) << "the scaled step waits for the game clock";
}

TEST_F(SequenceTest, KilledWithTheTargetOfAnyStepStillToRun) {
    struct Case {
        const char* what;
        std::function<void(SequenceTest&, Sequence&)> kill;
        float aX, bX;  // where the two targets are left
    };
    // The first step moves a from 0 to 2 in a second, linearly, so the kill after 30 frames finds
    // it at 1. A plain kill leaves it there and b at 0; a kill at the end values puts a at 2 and b
    // at 5.
    const Case cases[] = {
        {"a later step's target", [](SequenceTest& t, Sequence&) { tween::kill(*t.b); }, 1, 0},
        {"the sequence itself", [](SequenceTest&, Sequence& s) { s.kill(); }, 1, 0},
        {"at the end values", [](SequenceTest& t, Sequence&) { tween::kill(*t.b, true); }, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        marks.clear();
        Sequence& s = tween::sequence(w.engine())
                          .then(tween::moveX(*a, 2, 1).ease(Ease::Linear))
                          .call(mark("never"))
                          .then(tween::moveX(*b, 5, 1));
        bool result = true;
        host->run(awaitSequence(this, &s, &result));
        w.step(30);
        // The tween of b already counts for its target although its step has not begun.
        EXPECT_EQ(w.engine().tweens().countFor(b), 1);
        c.kill(*this, s);
        w.runFor(2.5);
        // The call between the steps is skipped in all three cases, even when the targets are put
        // at their end values.
        EXPECT_EQ(marked(), (std::vector<std::string>{"routine"})) << "the awaiting routine goes on";
        EXPECT_FALSE(result);
        EXPECT_NEAR(a->position().x, c.aX, 1e-3);
        EXPECT_FLOAT_EQ(b->position().x, c.bX);
        EXPECT_EQ(w.engine().tweens().running(), 0u);
    }
}

TEST_F(SequenceTest, EndsWithTheTargetOfItsStepAndTakesTheAwaitingRoutineAlong) {
    Sequence& s = tween::sequence(w.engine()).then(tween::moveX(*a, 2, 1)).call(mark("never")).then(tween::moveX(*b, 5, 1));
    bool result = true;
    host->run(awaitSequence(this, &s, &result));
    w.step(10);
    destroy(*a);
    // Unlike a kill, destroying the target does not resume the routine: no mark is written, and no
    // routine is left running.
    w.runFor(2.5);
    EXPECT_TRUE(marks.empty());
    EXPECT_FLOAT_EQ(b->position().x, 0);
    EXPECT_EQ(w.engine().routines().running(), 0u);
    EXPECT_EQ(w.engine().tweens().running(), 0u);
}

TEST_F(SequenceTest, ATweenCanBeAStepOfOneSequenceOnly) {
    Tween& grow = tween::scale(*a, {2, 2, 1}, 0.5f);
    // The first sequence owns the tween, so its call waits the 0.5 s. The second is refused the
    // step and logs it, which leaves it only its call.
    tween::sequence(w.engine()).then(grow).call(mark("first"));
    tween::sequence(w.engine()).then(grow).call(mark("second"));
    EXPECT_EQ(w.log().count("A sequence step must be a tween that is neither running on its own nor a step already"), 1);
    w.runFor(1);
    EXPECT_EQ(marked(), (std::vector<std::string>{"second", "first"})) << "the second has no step to wait for";
    EXPECT_FLOAT_EQ(a->localScale().x, 2);
}
