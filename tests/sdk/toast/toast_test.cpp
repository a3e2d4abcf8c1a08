// The platform's short messages: seen in order, over everything, never in the way of a tap.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/headless/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphics.h"
#include "sdk/toast/Toast.h"

using namespace cs;

namespace {

// A scene with a full-screen button, so a tap shows whether the toast is in its way.
struct ToastTest : ::testing::Test {
    TestWorld w;
    int clicks = 0;
    void SetUp() override {
        w.loadFixture([this](Scene& s) {
            Object& canvas = s.create("Canvas");
            canvas.add<Canvas>();
            Object& b = canvas.addChild("Button");
            b.rect().sizeOffset = {720, 1280};
            b.add<Image>();
            b.add<Button>().addListener([this] { ++clicks; });
        });
        w.step();
    }
    // The result of find is used unchecked, so an object named Toast must exist when this is
    // called.
    float alpha() { return w.find("Toast")->get<FadeGroup>()->alpha; }
};

}  // namespace

TEST_F(ToastTest, AMessageFadesInStaysAndFadesOutWithoutTakingTaps) {
    EXPECT_EQ(toast::showing(w.engine()), "");
    toast::show(w.engine(), "Sorry, Not Network Connection");
    w.step();
    EXPECT_EQ(toast::showing(w.engine()), "Sorry, Not Network Connection") << "seen in the very next frame";
    EXPECT_GT(alpha(), 0.f);
    EXPECT_LT(alpha(), 1.f) << "it fades in";
    // One frame of the fade has already passed, so a whole fade time more is enough to reach full
    // opacity.
    w.runFor(toast::kFadeSeconds);
    EXPECT_FLOAT_EQ(alpha(), 1.f);

    // This reference is used to the end of the test, so the object must be hidden, not destroyed,
    // when its message is over.
    Object& pill = *w.find("Toast");
    w.tapScreen(w.screenOf(pill));
    EXPECT_EQ(clicks, 1) << "the tap goes through to the game";

    // Stops a little short of the full stay, so the message must still be opaque. The next wait
    // goes past the stay and about half-way into the fade-out.
    w.runFor(toast::kShortSeconds - 0.1);
    EXPECT_FLOAT_EQ(alpha(), 1.f);
    w.runFor(0.1 + toast::kFadeSeconds / 2);
    EXPECT_LT(alpha(), 1.f) << "it fades out";
    w.runFor(toast::kFadeSeconds);
    EXPECT_EQ(toast::showing(w.engine()), "");
    EXPECT_FALSE(pill.visibleSelf());
}

TEST_F(ToastTest, MessagesAskedForTogetherAreSeenOneAfterAnotherInOrder) {
    toast::show(w.engine(), "first");
    toast::show(w.engine(), "second", toast::Duration::Long);
    toast::show(w.engine(), "third");
    std::vector<std::pair<std::string, double>> seen;  // each text and when it came up
    double start = w.time().realTime;
    std::string last;
    while (w.time().realTime - start < 12) {
        w.step();
        std::string now = toast::showing(w.engine());
        // Notes a message once, at the first frame it shows. This works because the three texts
        // differ, and an empty text between two turns is passed over.
        if (now != last && !now.empty()) seen.push_back({now, w.time().realTime - start});
        last = now;
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, "first");
    EXPECT_EQ(seen[1].first, "second");
    EXPECT_EQ(seen[2].first, "third");
    // A turn is the fade-in, the stay and the fade-out; the next message starts only after all
    // three.
    const double shortTurn = toast::kShortSeconds + 2 * toast::kFadeSeconds;
    const double longTurn = toast::kLongSeconds + 2 * toast::kFadeSeconds;
    // Times are read once per step, so each may be off by a frame; two frames at 60 per second are
    // allowed.
    EXPECT_NEAR(seen[1].second - seen[0].second, shortTurn, 2.0 / 60);
    EXPECT_NEAR(seen[2].second - seen[1].second, longTurn, 2.0 / 60);
}

TEST_F(ToastTest, AMessageOutlivesASceneChangeAndAPausedGame) {
    toast::show(w.engine(), "hello");
    w.step();
    w.time().speed = 0;  // a full-screen ad pauses the game
    w.loadFixture([](Scene& s) { s.create("Other"); }, "Other");
    w.runFor(1);
    EXPECT_EQ(toast::showing(w.engine()), "hello");
    // With the second already spent, this covers the stay and both fades, provided that one fade
    // takes less than a second.
    w.runFor(toast::kShortSeconds + toast::kFadeSeconds);
    EXPECT_EQ(toast::showing(w.engine()), "") << "real time carries it off the screen";
    w.time().speed = 1;
}
