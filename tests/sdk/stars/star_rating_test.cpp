// The win dialogue's star rating: one star per interval of scaled time, each with a pop.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "sdk/stars/StarRating.h"

using namespace cs;
using namespace cs::stars;

namespace {

// Steps a scene at a fixed 60 frames a second and checks which of three star children are visible
// after each stretch of frames. The number of stars is set first, then showing the holder starts
// the reveal; Reset or hiding and showing starts it over. Because the interval is a whole number
// of frames, the tests can check the frame just before a star is due as well as the frame itself.
constexpr float kFrame = 1.f / 60.f;
// 15 frames of 1/60 s make an interval of 0.25 s.
constexpr int kIntervalFrames = 15;  // the interval below, in frames

// A rating object with three star children, inactive until the test shows it, as the win
// dialogue has it.
struct StarRatingTest : ::testing::Test {
    Engine e{EngineConfig{}};
    Object* holder = nullptr;
    StarRating* rating = nullptr;
    std::array<Object*, 3> star{};

    void SetUp() override {
        // The builder fills in the fixture's pointers while loadNow runs, so they can be used as
        // soon as SetUp returns. The objects belong to the scene.
        e.scenes().registerScene("Win", [this](Scene& s) {
            holder = &s.create("StarParticles");
            // Hidden before the rating is added, since showing the holder is what starts a reveal.
            holder->setVisible(false);
            rating = &holder->add<StarRating>();
            rating->revealInterval = kIntervalFrames * kFrame;
            for (int i = 0; i < 3; ++i) {
                star[static_cast<size_t>(i)] = &holder->addChild("Star" + std::to_string(i + 1));
                rating->stars[static_cast<size_t>(i)] = star[static_cast<size_t>(i)];
            }
        });
        e.scenes().loadNow("Win");
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.step(kFrame);
    }
    int visible() const {
        int n = 0;
        for (Object* s : star) n += s->visibleSelf() ? 1 : 0;
        return n;
    }
    // Which stars are visible, first to third, must be a prefix of this length.
    void expectShown(int n) const {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(star[static_cast<size_t>(i)]->visibleSelf(), i < n) << "star " << i + 1;
    }
};

}  // namespace

TEST_F(StarRatingTest, StarsAppearOneIntervalApartUpToTheNumberAndThenStop) {
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(::testing::Message() << number << " stars");
        // Hiding first makes the later show a real change in each round, and so a new reveal.
        holder->setVisible(false);
        rating->SetNumberOfStars(number);
        holder->setVisible(true);  // the dialogue opens: the reveal starts by itself
        expectShown(0);
        // Five intervals are two more than three stars need, so a star beyond the number would be
        // caught.
        for (int frame = 1; frame <= 5 * kIntervalFrames; ++frame) {
            step();
            // With number 2, frame 14 gives 0, frame 15 gives 1, frame 30 gives 2, and frame 45 is
            // held at 2.
            const int due = std::min(number, frame / kIntervalFrames);
            ASSERT_EQ(visible(), due) << "frame " << frame;
        }
        expectShown(number);
        EXPECT_FALSE(rating->revealing());
    }
}

TEST_F(StarRatingTest, EachStarPopsToOneAndAFifthAndSettlesAtOne) {
    rating->SetNumberOfStars(1);
    holder->setVisible(true);
    step(kIntervalFrames - 1);
    EXPECT_EQ(star[0]->localScale().x, 0.f) << "a hidden star is shrunk to nothing";
    float peak = 0;
    float previous = 0;
    bool fell = false;
    // The first of these steps is the one on which the star falls due; the rest cover the whole
    // pop.
    for (int i = 0; i < 40; ++i) {
        step();
        const float s = star[0]->localScale().x;
        EXPECT_FLOAT_EQ(star[0]->localScale().y, s);
        peak = std::max(peak, s);
        if (s < previous) fell = true;
        // Once the scale has dropped it may not rise again; the small margin only forgives float
        // rounding.
        EXPECT_FALSE(fell && s > previous + 1e-6f) << "grows once, then settles";
        previous = s;
    }
    EXPECT_NEAR(peak, 1.2f, 1e-4f);
    EXPECT_FLOAT_EQ(star[0]->localScale().x, 1.f);
    EXPECT_TRUE(fell);
}

TEST_F(StarRatingTest, ResetHidesEveryStarAndRestartsTheRevealFromTheFirst) {
    rating->SetNumberOfStars(3);
    holder->setVisible(true);
    // 33 frames: the stars came at 15 and 30, so the second is three frames into its pop.
    step(2 * kIntervalFrames + 3);  // two shown, the second still popping
    ASSERT_EQ(visible(), 2);
    rating->Reset();
    expectShown(0);
    step(kIntervalFrames - 1);
    expectShown(0);
    EXPECT_EQ(star[1]->localScale().x, 0.f) << "the interrupted pop does not go on";
    step();
    expectShown(1);
    // 30 more frames make 45 since the reset, the third star's turn.
    step(2 * kIntervalFrames);
    expectShown(3);

    rating->Reset();  // after a finished reveal, too
    expectShown(0);
    EXPECT_TRUE(rating->revealing());
    step(kIntervalFrames);
    expectShown(1);
}

TEST_F(StarRatingTest, ShowingTheObjectAgainRestartsTheReveal) {
    rating->SetNumberOfStars(2);
    holder->setVisible(true);
    step(3 * kIntervalFrames);
    expectShown(2);
    // No frame runs between hiding and showing, so the restart can't depend on a step seeing the
    // holder hidden.
    holder->setVisible(false);
    holder->setVisible(true);
    expectShown(0);
    step(kIntervalFrames);
    expectShown(1);
}

TEST_F(StarRatingTest, TheRevealRunsOnScaledTime) {
    struct ScaleCase {
        float speed;
        int framesToFirstStar;  // 0: never
    };
    // Half speed doubles the wait to 30 frames; at speed 0 no star may come in the 90 frames
    // watched.
    const ScaleCase cases[] = {{1.f, kIntervalFrames}, {0.5f, 2 * kIntervalFrames}, {0.f, 0}};
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "time scale " << c.speed);
        e.time().speed = c.speed;
        rating->SetNumberOfStars(1);
        rating->Reset();
        holder->setVisible(true);
        const int limit = c.framesToFirstStar ? c.framesToFirstStar : 6 * kIntervalFrames;
        step(limit - 1);
        expectShown(0);
        step();
        expectShown(c.framesToFirstStar ? 1 : 0);
        holder->setVisible(false);
    }
}

TEST_F(StarRatingTest, TheNumberIsKeptWithinTheThreeStars) {
    struct NumberCase {
        int asked, kept;
    };
    // Too many is cut to 3 and a negative number to 0; the visible stars must agree with the
    // number reported.
    for (const NumberCase c : {NumberCase{5, 3}, NumberCase{-1, 0}, NumberCase{0, 0}, NumberCase{2, 2}}) {
        SCOPED_TRACE(::testing::Message() << "asked " << c.asked);
        holder->setVisible(false);
        rating->SetNumberOfStars(c.asked);
        EXPECT_EQ(rating->numberOfStars(), c.kept);
        holder->setVisible(true);
        step(5 * kIntervalFrames);
        expectShown(c.kept);
    }
}

TEST_F(StarRatingTest, ADestroyedStarIsSkippedAndTheOthersKeepTheirTimes) {
    rating->SetNumberOfStars(3);
    // From here the stars are checked one by one, because the fixture's helpers would read the
    // destroyed one too.
    destroy(*star[1]);
    step();  // destroyed at the end of this frame
    holder->setVisible(true);
    step(kIntervalFrames);
    EXPECT_TRUE(star[0]->visibleSelf());
    // 15 + 29 = 44 frames, one short of the third star's turn: the missing star still takes up its
    // interval.
    step(2 * kIntervalFrames - 1);
    EXPECT_FALSE(star[2]->visibleSelf());
    step();
    EXPECT_TRUE(star[2]->visibleSelf());
}

TEST_F(StarRatingTest, ALongFrameShowsEveryStarThatFellDueInIt) {
    rating->SetNumberOfStars(3);
    holder->setVisible(true);
    e.step(2.5f * rating->revealInterval);  // a hitch: two intervals pass in one frame
    expectShown(2);
    // 8 frames, just over the 7.5 still needed. Had the leftover half been dropped, the third star
    // would need all 15.
    step(kIntervalFrames / 2 + 1);  // the half interval left over from the long frame still counts
    expectShown(3);
}
