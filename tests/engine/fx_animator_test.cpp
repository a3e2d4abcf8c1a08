/*
 * Checks that an animator keeps named integer parameters, a current state with its running time,
 * and a driver callback. The fixture's driver turns the "Happy" parameter into a face and counts
 * its own calls and the time it was given. Tests set parameters or states, advance the world, and
 * read those records to see whether the animator ran, stood still or started over.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/fx/Animator.h"
#include "engine/headless/TestWorld.h"

using namespace cs;

namespace {

// A customer figure whose driver picks its face by the "Happy" parameter and counts its frames.
struct AnimatorTest : ::testing::Test {
    TestWorld w;
    Animator* anim = nullptr;
    std::string face;
    int driven = 0;
    float drivenTime = 0;

    void SetUp() override {
        w.loadFixture([this](Scene& s) {
            anim = &s.create("Customer").add<Animator>();
            anim->play("Idle");
            // The driver writes into the fixture, so face keeps its last value while the animator
            // does not run; the freeze test relies on that.
            anim->driver = [this](Animator& a, float dt) {
                face = a.integer("Happy") == 1 ? "happy" : a.integer("Happy") == 2 ? "sad" : "plain";
                ++driven;
                drivenTime += dt;
            };
        });
    }
};

}  // namespace

TEST_F(AnimatorTest, IntegerParametersReadBackAndMissingOnesReadZero) {
    EXPECT_EQ(anim->integer("Happy"), 0);
    anim->setInteger("Happy", 2);
    anim->setInteger("Walk", -1);
    EXPECT_EQ(anim->integer("Happy"), 2);
    EXPECT_EQ(anim->integer("Walk"), -1);
    EXPECT_EQ(anim->integer("happy"), 0) << "names are case-sensitive";
    anim->setInteger("Happy", 0);
    EXPECT_EQ(anim->integer("Happy"), 0);
}

TEST_F(AnimatorTest, TheDriverAnimatesByParametersEveryFrame) {
    struct Case { int happy; const char* face; };
    for (Case c : {Case{0, "plain"}, Case{1, "happy"}, Case{2, "sad"}, Case{0, "plain"}}) {
        anim->setInteger("Happy", c.happy);
        w.step();
        EXPECT_EQ(face, c.face) << "Happy = " << c.happy;
    }
    // One call per step: four cases, four frames.
    EXPECT_EQ(driven, 4);
    EXPECT_NEAR(drivenTime, 4 * TestWorld::kFrame, 1e-6);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndRestartsItsTime) {
    w.runFor(0.5);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_NEAR(anim->stateTime(), 0.5, 1e-4);
    anim->play("Walk");
    EXPECT_EQ(anim->currentState(), "Walk");
    EXPECT_EQ(anim->stateTime(), 0);
    w.runFor(0.25);
    EXPECT_NEAR(anim->stateTime(), 0.25, 1e-4);
    anim->play("Walk");
    EXPECT_EQ(anim->stateTime(), 0) << "playing the current state starts it again";
}

TEST_F(AnimatorTest, DisabledItIsFrozenUntilEnabledAgain) {
    w.runFor(0.5);
    anim->setInteger("Happy", 0);
    int drivenBefore = driven;
    float timeBefore = anim->stateTime();
    anim->setEnabled(false);
    // Set to a value that would change the face, so a driver that still ran would show up as
    // "happy" instead of "plain".
    anim->setInteger("Happy", 1);  // parameters may still be set while frozen
    w.runFor(1);
    EXPECT_EQ(driven, drivenBefore);
    EXPECT_EQ(anim->stateTime(), timeBefore);
    EXPECT_EQ(face, "plain");
    anim->setEnabled(true);
    w.step();
    EXPECT_EQ(face, "happy");
    // Only the one frame after enabling is added; the second spent disabled is not caught up.
    EXPECT_NEAR(anim->stateTime(), timeBefore + TestWorld::kFrame, 1e-5);
}

TEST_F(AnimatorTest, ScaledTimeStopsItUnlessItRunsInRealTime) {
    w.runFor(0.2);
    w.time().speed = 0;
    float frozen = anim->stateTime();
    w.runFor(0.5);
    EXPECT_EQ(anim->stateTime(), frozen);
    // With the speed still 0, the animator now advances by unscaled time and continues from the
    // frozen value.
    anim->realTime = true;
    w.runFor(0.5);
    EXPECT_NEAR(anim->stateTime(), frozen + 0.5, 1e-4);
}

TEST_F(AnimatorTest, ADriverMayReplaceItselfWhileItRuns) {
    int second = 0;
    // The running driver assigns over the member that holds it and then goes on to call play. The
    // replacement takes over on the next frame, so the two later steps bring second to exactly 2.
    anim->driver = [&second](Animator& a, float) {
        a.driver = [&second](Animator&, float) { ++second; };
        a.play("Bob");
    };
    w.step();
    EXPECT_EQ(anim->currentState(), "Bob");
    w.step(2);
    EXPECT_EQ(second, 2);
}
