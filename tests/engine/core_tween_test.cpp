/*
 * Plays easing curves and tweens against one object in a test world and reads the result back. A
 * test starts a tween on the fixture's object, advances the world by seconds or single frames,
 * then looks at the transform or at a counter raised by the completion callback. Values read in
 * mid-flight get a tolerance because time moves in whole frames, while values after the end are
 * compared as floats, since a finished tween has to land on its target.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/headless/TestWorld.h"
#include "engine/tween/Tween.h"

using namespace cs;

namespace {
struct TweenTest : ::testing::Test {
    TestWorld w;
    Object* o = nullptr;
    void SetUp() override {
        w.loadFixture([this](Scene& s) { o = &s.create("Target"); });
    }
};
}  // namespace

TEST(Ease, EndsAreFixedAndOutQuadIsTheUsualCurve) {
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InQuad, Ease::OutExpo, Ease::InOutSine, Ease::OutBack,
                   Ease::OutBounce}) {
        EXPECT_FLOAT_EQ(evaluate(e, 0), 0);
        EXPECT_FLOAT_EQ(evaluate(e, 1), 1);
    }
    // OutQuad is 1 - (1 - t)², so at t = 0.5 it gives 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_NEAR(evaluate(Ease::OutQuad, 0.75f), 0.9375f, 1e-6);  // a 4 s fill read at 3 s
    EXPECT_NEAR(evaluate(Ease::OutExpo, 0.5f), 1 - std::pow(2.f, -5.f), 1e-6);
}

TEST_F(TweenTest, MoveTakesItsDurationWithTheDefaultEaseAndCallsBackOnce) {
    int done = 0;
    tween::move(*o, {4, 0, 0}, 1).onComplete([&] { ++done; });
    w.runFor(0.5);
    EXPECT_NEAR(o->position().x, 4 * evaluate(Ease::OutQuad, 0.5f), 0.1);
    EXPECT_EQ(done, 0);
    // Brings the total to 1.02 s, just past the 1 s duration, so the end value and the single
    // callback are both due.
    w.runFor(0.52);
    EXPECT_FLOAT_EQ(o->position().x, 4);
    EXPECT_EQ(done, 1);
    w.runFor(1);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DelayAndLinearEaseAndRealTime) {
    // Scaled time stands still, so only a tween that runs in real time can move the object here.
    w.time().speed = 0;
    tween::moveX(*o, 10, 1).ease(Ease::Linear).delay(0.5f).realtime();
    w.runFor(0.5);
    EXPECT_NEAR(o->position().x, 0, 1e-4);
    w.runFor(0.5);
    // After 1 s the delay has used 0.5 s, leaving half of the linear second: 10 * 0.5 = 5. One
    // frame covers about 0.17, which the tolerance of 0.2 takes in.
    EXPECT_NEAR(o->position().x, 5, 0.2);
    w.runFor(0.6);
    EXPECT_FLOAT_EQ(o->position().x, 10);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStarts) {
    tween::scale(*o, {2, 2, 1}, 1).delay(1);
    o->setLocalScale({0.5f, 0.5f, 1});  // changed before the delay is over
    w.runFor(1.0 + 1.0 / 60);
    EXPECT_NEAR(o->localScale().x, 0.5f, 0.1);
    w.runFor(1.1);
    EXPECT_FLOAT_EQ(o->localScale().x, 2);
}

TEST_F(TweenTest, JumpEndsExactlyAtTheTargetAndRisesByItsPower) {
    float highest = 0;
    tween::jump(*o, {3, 0, 0}, 1.5f, 1, 0.5f);
    // 40 frames are about 0.67 s, longer than the 0.5 s jump, so the loop sees both the peak and
    // the landing.
    for (int i = 0; i < 40; ++i) {
        w.step();
        highest = std::max(highest, o->position().y);
    }
    EXPECT_FLOAT_EQ(o->position().x, 3);
    EXPECT_FLOAT_EQ(o->position().y, 0);
    EXPECT_NEAR(highest, 1.5f, 0.05f);
}

TEST_F(TweenTest, ShakesSettleBackWhereTheyStarted) {
    o->setLocalScale({1, 1, 1});
    o->setLocalRotation(15);
    bool moved = false;
    tween::shakeScale(*o, 1, {0.075f, 0.075f, 0.075f}, 1, 90, true);
    tween::shakeRotation(*o, 1, 10, 10, 90, true);
    // 70 frames outlast the 1 s shakes, so the checks below see the settled values.
    for (int i = 0; i < 70; ++i) {
        w.step();
        if (std::fabs(o->localScale().x - 1) > 1e-3f) moved = true;
    }
    EXPECT_TRUE(moved);
    EXPECT_FLOAT_EQ(o->localScale().x, 1);
    EXPECT_FLOAT_EQ(o->localRotation(), 15);
}

TEST_F(TweenTest, EndlessRestartLoopKeepsRunning) {
    int done = 0;
    tween::shakeRotation(*o, 1, 10).loops(-1, LoopType::Restart).onComplete([&] { ++done; });
    w.runFor(5);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(w.engine().tweens().countFor(o), 1);
}

TEST_F(TweenTest, KillByTargetAndDeathWithTheTarget) {
    int done = 0;
    tween::move(*o, {1, 1, 0}, 1).onComplete([&] { ++done; });
    tween::scale(*o, {3, 3, 3}, 1);
    // Returns how many tweens it ended; killed tweens must not report completion.
    EXPECT_EQ(tween::kill(*o), 2);
    w.runFor(1.2);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(o->position().x, 0);

    tween::move(*o, {1, 1, 0}, 1).onComplete([&] { ++done; });
    w.step();
    destroy(*o);
    w.runFor(1.2);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(w.engine().tweens().running(), 0u);
}

TEST_F(TweenTest, ChainedCompletionsRunInOrder) {
    std::vector<float> at;
    tween::scale(*o, {1.2f, 1.2f, 1}, 0.5f).onComplete([&] {
        at.push_back(static_cast<float>(w.time().time));
        tween::scale(*o, {1, 1, 1}, 0.5f).onComplete([&] { at.push_back(static_cast<float>(w.time().time)); });
    });
    w.runFor(1.2);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0], 0.5, 1.0 / 60 + 1e-4);
    // The second tween starts inside the first one's callback, so both ends can be late by a frame
    // and the margin doubles.
    EXPECT_NEAR(at[1], 1.0, 2.0 / 60 + 1e-4);
    EXPECT_FLOAT_EQ(o->localScale().x, 1);
}
