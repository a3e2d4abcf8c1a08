/*
 * Steps looping motion effects through simulated time and compares scale, rotation or scroll
 * position with the values due at given moments. OneEffect builds a scene with a single object
 * carrying the effect under test, and at() advances it to a time counted from the scene's start.
 * Expected times are therefore absolute, and the calls within a test must go forward. The closing
 * tests cover what ends or pauses a loop: hiding the object, killing its tweens and destroying it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/headless/TestWorld.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "game/presentation/My_IdleBreath.h"
#include "game/presentation/My_Popup.h"
#include "game/presentation/ScrollAnimator.h"
#include "game/presentation/Shakers.h"

using namespace cs;

namespace {

constexpr float kNear = 0.004f;  // within a frame of an out-quad ending

// One object with one effect, its scene started at time 0.
template <class Effect>
struct OneEffect {
    TestWorld w;
    Object* o = nullptr;
    Effect* effect = nullptr;
    // The scale is set before the effect is added, and setUp runs after that but before the first
    // step, so flags set there are in place when the effect starts.
    explicit OneEffect(std::function<void(Object&, Effect&)> setUp = nullptr, Vec3 scale = {1, 1, 1}) {
        w.loadFixture([&](Scene& s) {
            o = &s.create("Figure");
            o->setLocalScale(scale);
            effect = &o->add<Effect>();
            if (setUp) setUp(*o, *effect);
        });
    }
    // Runs on to `t` seconds after the scene started.
    void at(double t) {
        while (w.time().time + 1e-6 < t) w.step();
    }
    float x() const { return o->localScale().x; }
};

}  // namespace

TEST(IdleBreath, EachStrengthSwellsReturnsAndSinksAtTheEndsOfItsSteps) {
    struct Case {
        const char* flags;  // which of the four flags are set
        float high, low;
    };
    const Case cases[] = {
        {"1", 1.025f, 0.98f}, {"2", 1.05f, 0.95f}, {"3", 1.1f, 0.9f},
        {"4", 1.2f, 0.8f},    {"", 1.01f, 0.99f},  {"24", 1.05f, 0.95f},  // the first set flag wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("flags ") + c.flags);
        OneEffect<My_IdleBreath> run([&](Object&, My_IdleBreath& b) {
            std::string f = c.flags;
            b.is_level_1 = f.find('1') != std::string::npos;
            b.is_level_2 = f.find('2') != std::string::npos;
            b.is_level_3 = f.find('3') != std::string::npos;
            b.is_level_4 = f.find('4') != std::string::npos;
        });
        // One cycle lasts 12.5 s: up in 3 s, back to 1 in 2.5 s, up again in 3 s, then down to the
        // low in 4 s. The last key, 15.5 s, is 12.5 + 3, the first peak of the second cycle.
        const std::pair<double, float> keys[] = {
            {3, c.high}, {5.5, 1}, {8.5, c.high}, {12.5, c.low}, {15.5, c.high},  // and the next cycle
        };
        // Both start outside the range of expected scales, so the first frame replaces them.
        // Tracking the extremes over all frames catches an overshoot between the keys, which
        // checks at the keys alone would miss.
        float lowest = 2, highest = 0;
        for (auto [t, v] : keys) {
            while (run.w.time().time + 1e-6 < t) {
                run.w.step();
                lowest = std::min(lowest, run.x());
                highest = std::max(highest, run.x());
            }
            EXPECT_NEAR(run.x(), v, kNear) << "at " << t << " s";
        }
        EXPECT_NEAR(lowest, c.low, kNear);
        EXPECT_NEAR(highest, c.high, kNear);
    }
}

TEST(IdleBreath, TheDepthFallsToZeroOverTheFirstStepAndStaysThere) {
    OneEffect<My_IdleBreath> run;
    run.at(1.5);
    float mid = run.o->localScale().z;
    EXPECT_GT(mid, 0.f);
    EXPECT_LT(mid, 1.f);
    run.at(3);
    EXPECT_NEAR(run.o->localScale().z, 0, kNear);
    // 14 s lies in the second cycle, so this also shows that a new cycle does not bring the depth
    // back.
    run.at(14);
    EXPECT_EQ(run.o->localScale().z, 0.f);
}

TEST(IdleBreath, AFlagChangedMidCycleTakesEffectAtTheNextCycle) {
    OneEffect<My_IdleBreath> run;
    run.at(4);
    // Set at 4 s, in the middle of the first cycle. The peak at 8.5 s still has the default 1.01,
    // and the one at 15.5 s, in the cycle begun at 12.5 s, reaches 1.2.
    run.effect->is_level_4 = true;
    run.at(8.5);
    EXPECT_NEAR(run.x(), 1.01f, kNear) << "this cycle keeps its strength";
    run.at(15.5);
    EXPECT_NEAR(run.x(), 1.2f, kNear);
}

TEST(Popup, PulsesOnceEveryTwoSecondsAroundOneOrTheObjectsOwnScale) {
    struct Case {
        bool ownScale;
        float startScale;
        float up, back;
    };
    // With its own scale of 2 the object swells to 2 * 1.1 = 2.2 and returns to 2. Without the
    // flag a start of 2 is dropped, and the pulse runs between 1.1 and 1.
    const Case cases[] = {{false, 1, 1.1f, 1}, {true, 2, 2.2f, 2}, {false, 2, 1.1f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "own scale " << c.ownScale << ", start " << c.startScale);
        OneEffect<My_Popup> run([&](Object&, My_Popup& p) { p.consider_own_scale = c.ownScale; },
                                {c.startScale, c.startScale, c.startScale});
        // The peaks fall on odd seconds and the returns on even ones, giving a pulse of 2 s.
        for (double t : {1.0, 3.0, 5.0}) {
            run.at(t);
            EXPECT_NEAR(run.x(), c.up, kNear) << "at " << t << " s";
            EXPECT_FLOAT_EQ(run.o->localScale().z, 1) << "depth goes to 1";
            run.at(t + 1);
            EXPECT_NEAR(run.x(), c.back, kNear) << "at " << t + 1 << " s";
        }
        // The starting scale is recorded whether or not the flag makes use of it.
        EXPECT_FLOAT_EQ(run.effect->org_scale_value, c.startScale);
    }
}

TEST(Popup, ReadsItsTimeAtEachTween) {
    OneEffect<My_Popup> run;
    run.at(1.5);  // during the way back, which keeps its second
    // The way back that began at 1 s still ends at 2 s. From there the new 0.5 s applies, so the
    // next peak comes at 2.5 s and the return at 3 s.
    run.effect->time = 0.5f;
    run.at(2.5);
    EXPECT_NEAR(run.x(), 1.1f, kNear);
    run.at(3);
    EXPECT_NEAR(run.x(), 1, kNear);
}

TEST(Shaker, WobblesTheScaleForFiveSecondsSettlesAndWobblesAgain) {
    OneEffect<My_Shaker> run;
    float furthest = 0;
    while (run.w.time().time + 1e-6 < 5) {
        run.w.step();
        furthest = std::max(furthest, std::fabs(run.x() - 1));
        // An assertion inside the loop stops at the first frame that leaves the range, instead of
        // reporting the same failure for the frames after it.
        ASSERT_LE(std::fabs(run.x() - 1), 0.075f + 1e-4f);
    }
    EXPECT_GT(furthest, 0.01f) << "it moved";
    EXPECT_NEAR(run.x(), 1, 1e-3);
    float again = 0;
    while (run.w.time().time < 7.5) {
        run.w.step();
        again = std::max(again, std::fabs(run.x() - 1));
    }
    EXPECT_GT(again, 0.01f) << "the next shake follows";
}

TEST(RotationShaker, TurnsWithinTenDegreesAndStartsOverEverySecond) {
    OneEffect<My_RotationShaker> run;
    for (int round = 1; round <= 3; ++round) {
        // Starts from zero in each round, so movement in an earlier second cannot hide a later one
        // that stands still.
        float furthest = 0;
        while (run.w.time().time + 1e-6 < round) {
            run.w.step();
            furthest = std::max(furthest, std::fabs(run.o->localRotation()));
            ASSERT_LE(std::fabs(run.o->localRotation()), 10.01f);
        }
        EXPECT_GT(furthest, 2.f) << "round " << round;
        EXPECT_NEAR(run.o->localRotation(), 0, 0.5f) << "round " << round << " ends where it began";
    }
}

TEST(ScrollIntro, ShowsSevenTenthsInItsFirstFrameAndGlidesToTheStartIn2Point5Seconds) {
    ScrollView* view = nullptr;
    // The animator is already on the object when this function adds the scroll view, so it cannot
    // depend on finding the view at the moment it is added.
    OneEffect<ScrollAnimator> run([&](Object& o, ScrollAnimator&) {
        o.rect().sizeOffset = {400, 200};
        Object& content = o.addChild("Content");
        // Content 1400 wide in a view 400 wide leaves 1000 units to scroll, so a position of 0.7
        // is 700 units from the start.
        content.rect().sizeOffset = {1400, 200};
        view = &o.add<ScrollView>();
        view->content = &content;
        view->vertical = false;
    });
    run.w.step();
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.7f, 0.05f);
    run.at(0.25);
    // Out-expo: half the way after a tenth of the time.
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.35f, 0.05f);
    run.at(2.5);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0, 1e-3);
    run.at(4);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0, 1e-3);
}

TEST(ScrollIntro, WithoutAScrollViewSaysSoAndDoesNothing) {
    OneEffect<ScrollAnimator> run;
    run.w.step();
    EXPECT_TRUE(run.w.log().contains("ScrollAnimator: Figure has no scroll view"));
}

TEST(LoopingEffects, AHiddenObjectStopsWhereItIsAndGoesOnWhenShownAgain) {
    OneEffect<My_Popup> run;
    run.at(0.5);
    run.o->setVisible(false);
    float held = run.x();
    run.at(3);
    EXPECT_FLOAT_EQ(run.x(), held) << "no motion while hidden";
    run.o->setVisible(true);
    run.at(4);  // a fresh pulse: up to 1.1 in its first second
    // A pulse that had kept its old schedule would be back at 1 at 4 s, so 1.1 here shows that the
    // loop began afresh when the object was shown at 3 s.
    EXPECT_NEAR(run.x(), 1.1f, kNear);
    run.at(5);
    EXPECT_NEAR(run.x(), 1, kNear);
}

TEST(LoopingEffects, StoppedFromOutsideOrDestroyedTheLoopEnds) {
    OneEffect<My_IdleBreath> stopped;
    stopped.at(1);
    tween::kill(*stopped.o);
    float held = stopped.x();
    // 20 s is longer than a whole 12.5 s cycle, so a loop that merely skipped to its next cycle
    // would be noticed.
    stopped.at(20);
    EXPECT_FLOAT_EQ(stopped.x(), held);

    OneEffect<My_Shaker> destroyed;
    destroyed.at(2);
    destroy(*destroyed.o);
    destroyed.w.step();
    destroyed.at(12);  // nothing runs on the gone object
    // The world is asked by name, because the o and effect pointers refer to an object that has
    // been destroyed.
    EXPECT_EQ(destroyed.w.find("Figure"), nullptr);
}
