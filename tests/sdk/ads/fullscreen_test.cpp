/*
 * Follows full-screen ads from load to show to close, running the shared rules once for each kind
 * and the special cases on a kind that suits them. Show and close change what the network reports
 * on screen at once, but their events reach the game only when a frame steps, so the tests look at
 * the recorded list both before and after stepping. The reward tests start with an ad already on
 * screen and check when its reward is granted relative to the close.
 */
#include "AdsTestSupport.h"

using namespace adstest;

namespace {

// AdsTest is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class EveryFullScreenKind : public AdsTest, public ::testing::WithParamInterface<AdKind> {};

TEST_P(EveryFullScreenKind, ShowOpensAtTheNextFrameThenImpressionAndPaidAndCloseComesAfter) {
    auto ad = loaded(GetParam());
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    record(*ad, events);

    showAny(*ad);
    EXPECT_TRUE(events.empty()) << "nothing is raised inside Show()";
    EXPECT_FALSE(ad->canShow()) << "a started show uses the ad up";
    // The network has the ad on screen as soon as show returns, a frame before the game hears that
    // it opened.
    auto on = net.showing();
    ASSERT_TRUE(on);
    EXPECT_EQ(on->kind, GetParam());
    EXPECT_EQ(on->unit, sampleUnit(GetParam()));

    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid"}));

    EXPECT_TRUE(net.closeShowingAd());
    EXPECT_FALSE(net.showing());
    EXPECT_EQ(events.size(), 3u) << "closed arrives at the next frame";
    frames(1);
    EXPECT_EQ(events.back(), "closed");
    // Half a second more, to catch an event that comes late or a second time.
    frames(30);
    EXPECT_EQ(events.size(), 4u);
}

TEST_P(EveryFullScreenKind, ALoadedAdShowsOnlyOnce) {
    auto ad = loaded(GetParam());
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    record(*ad, events);
    showAny(*ad);
    frames(1);
    net.closeShowingAd();
    frames(1);
    // Leaves only what the second show raises. That show is refused, but the refusal is still
    // reported through the ad's failure event.
    events.clear();

    EXPECT_FALSE(ad->canShow());
    showAny(*ad);
    EXPECT_FALSE(net.showing());
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{std::string("failed:") + toString(FailureReason::AlreadyShown)}));
}

TEST_P(EveryFullScreenKind, ADestroyedAdCannotShow) {
    auto ad = loaded(GetParam());
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    record(*ad, events);
    // Destroying does not unhook the handlers: the later show is answered through them with its
    // own reason.
    ad->destroy();
    EXPECT_FALSE(ad->canShow());
    showAny(*ad);
    EXPECT_FALSE(net.showing());
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{std::string("failed:") + toString(FailureReason::Destroyed)}));
}

TEST_P(EveryFullScreenKind, AFailedShowReportsAndUsesTheAdUp) {
    // At a rate of 1 the show itself fails. Unlike a refusal because another ad is on screen, this
    // uses the ad up, so a new one must be loaded.
    configure([](AdNetworkConfig& c) { c.showFailRate = 1; });
    auto ad = loaded(GetParam());
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    record(*ad, events);
    showAny(*ad);
    EXPECT_FALSE(net.showing());
    EXPECT_FALSE(ad->canShow());
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{std::string("failed:") + toString(FailureReason::ShowFailed)}));
}

TEST_P(EveryFullScreenKind, TheGameWaitsBehindTheAdWhenTheServiceAsksAndGoesOnWhenItCloses) {
    for (bool pause : {true, false}) {
        net.setPauseBehindAds(pause);
        auto ad = loaded(GetParam());
        ASSERT_TRUE(ad);
        showAny(*ad);
        ASSERT_TRUE(net.showing());
        // Both clocks are read after the show, so the time spent loading is left out. Over the
        // next 2 s game time should gain 0 when held and 2 when not; the tolerance of 0.02 is a
        // little more than one frame of 1/60 s.
        const double game = e.time().time, real = e.time().realTime;
        runFor(2);
        EXPECT_EQ(e.gameHeld(), pause) << "pause behind ads " << pause;
        EXPECT_NEAR(e.time().time - game, pause ? 0.0 : 2.0, 0.02) << "game time, pause behind ads " << pause;
        EXPECT_NEAR(e.time().realTime - real, 2.0, 0.02) << "real time always goes on";
        net.closeShowingAd();
        EXPECT_FALSE(e.gameHeld()) << "released the moment the ad leaves the screen";
        // Lets the close be delivered before the next round loads and shows its own ad.
        frames(2);
    }
}

// Banners are left out, as they are not full-screen ads. kindName puts underscores for spaces,
// which GoogleTest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryFullScreenKind,
                         ::testing::Values(AdKind::Interstitial, AdKind::RewardedVideo, AdKind::RewardedBreak,
                                           AdKind::WelcomeBack),
                         kindName);

class FullScreen : public AdsTest {};

TEST_F(FullScreen, DestroyingTheAdOnScreenTakesItAwaySilently) {
    auto ad = loaded(AdKind::Interstitial);
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    record(*ad, events);
    showAny(*ad);
    frames(1);
    // No closed event follows, so a game that waits for one before going on would not get it after
    // destroying the ad itself.
    ad->destroy();
    EXPECT_FALSE(net.showing());
    EXPECT_FALSE(net.closeShowingAd());
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid"}));
}

TEST_F(FullScreen, ASecondAdWaitsItsTurnWhileOneIsOnScreen) {
    auto first = loaded(AdKind::Interstitial);
    auto second = loaded(AdKind::WelcomeBack);
    ASSERT_TRUE(first && second);
    std::vector<std::string> events;
    record(*second, events);
    showAny(*first);
    showAny(*second);
    EXPECT_EQ(net.showing()->kind, AdKind::Interstitial);
    frames(1);
    // This refusal leaves the second ad loaded, so the same object can be shown later.
    EXPECT_EQ(events, (std::vector<std::string>{std::string("failed:") + toString(FailureReason::AnotherAdShowing)}));
    EXPECT_TRUE(second->canShow()) << "it was never shown";

    net.closeShowingAd();
    // No frame is stepped after the close: the screen is free at once, though the first ad's
    // closed event is still to come.
    showAny(*second);
    EXPECT_EQ(net.showing()->kind, AdKind::WelcomeBack);
}

TEST_F(FullScreen, TheNetworkKeepsTheAdOnScreenAliveAndStillReportsItsClose) {
    // Lives outside the block because the handler writes to it after the test's own pointer to the
    // ad is gone.
    int closed = 0;
    {
        auto ad = loaded(AdKind::Interstitial);
        ASSERT_TRUE(ad);
        ad->whenClosed += [&closed] { closed++; };
        showAny(*ad);
    }  // the game dropped its last reference
    frames(1);
    ASSERT_TRUE(net.showing());
    net.closeShowingAd();
    frames(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(FullScreen, ClicksArriveAtTheNextFrame) {
    EXPECT_FALSE(net.clickShowingAd());
    auto ad = loaded(AdKind::Interstitial);
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    record(*ad, events);
    showAny(*ad);
    frames(1);
    events.clear();
    EXPECT_TRUE(net.clickShowingAd());
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"clicked"}));
    EXPECT_TRUE(net.showing()) << "a click does not close the ad";
}

TEST_F(FullScreen, TheDriverHasNothingToDoWhenNoAdIsOnScreen) {
    EXPECT_FALSE(net.showing());
    EXPECT_FALSE(net.closeShowingAd());
    EXPECT_FALSE(net.watchToEnd());
}

TEST_F(FullScreen, InterstitialCountdownRunsInRealTime) {
    // Stops game time, so a countdown that ran on it would never end.
    e.time().speed = 0;
    configure([](AdNetworkConfig& c) { c.interstitialCloseDelay = 3; });
    auto ad = loaded(AdKind::Interstitial);
    ASSERT_TRUE(ad);
    showAny(*ad);
    frames(1);
    EXPECT_FALSE(net.showing()->finished);
    // One frame has run since the show, so about 2.983 of the 3 seconds are left.
    EXPECT_NEAR(net.showing()->secondsLeft, 3 - kFrame, 0.01);
    // These are 174 frames, 175 with the one before, or about 2.917 s: just short of the delay.
    // The 12 frames of the next run bring it to about 3.117 s, just past it.
    runFor(2.9);
    EXPECT_FALSE(net.showing()->finished);
    runFor(0.2);
    EXPECT_TRUE(net.showing()->finished);
    EXPECT_FALSE(net.showing()->rewardEarned) << "interstitials grant nothing";
}

TEST_F(FullScreen, AppOpenAdCanBeLeftAtOnce) {
    auto ad = loaded(AdKind::WelcomeBack);
    ASSERT_TRUE(ad);
    showAny(*ad);
    // Finished is already set with no frame stepped, so this kind has no countdown to wait for.
    EXPECT_TRUE(net.showing()->finished);
}

// ---- rewards ----

class Rewards : public AdsTest, public ::testing::WithParamInterface<AdKind> {
protected:
    // Each test begins with the ad one frame on screen and its opening events cleared. The length
    // and the reward are set before the ad is loaded. If the load does not fill, the assertion
    // ends the set-up and GoogleTest skips the test body.
    void SetUp() override {
        configure([](AdNetworkConfig& c) {
            c.rewardedVideoLength = 6;
            c.reward = {"coins", 25};
        });
        ad = loaded(GetParam());
        ASSERT_TRUE(ad);
        record(*ad, events);
        showAny(*ad, &rewards, &reward);
        frames(1);
        events.clear();
    }
    std::shared_ptr<FullScreenAd> ad;
    std::vector<std::string> events;
    // The show's reward handler keeps pointers to these two, so they belong to the fixture and
    // outlast SetUp.
    int rewards = 0;
    EarnedReward reward;
};

TEST_P(Rewards, WatchedToTheEndGrantsOnceThenWaitsForTheClose) {
    EXPECT_TRUE(net.watchToEnd());
    EXPECT_EQ(rewards, 0) << "the reward comes with the frame";
    frames(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(reward.item, "coins");
    EXPECT_EQ(reward.amount, 25);
    ASSERT_TRUE(net.showing());
    EXPECT_TRUE(net.showing()->rewardEarned);

    // Neither a second watch to the end nor 10 s more, longer than the whole 6 s video, may grant
    // the reward again.
    net.watchToEnd();
    runFor(10);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(events.empty()) << "still on screen until the player closes it";
    net.closeShowingAd();
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(rewards, 1);
}

TEST_P(Rewards, ClosedEarlyGrantsNothing) {
    // With the frame from SetUp this is about 5.517 s of a 6 s video. The 10 s after the close
    // would pass its end, so they show that the countdown stops with the ad.
    runFor(5.5);
    net.closeShowingAd();
    runFor(10);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

TEST_P(Rewards, TheVideoEndsByItselfInRealTimeWhileTheGameIsFrozen) {
    e.time().speed = 0;
    // About 5.917 s have run after this, and about 6.117 s after the next step, so the video's end
    // at 6 s falls between the two checks.
    runFor(5.9);
    EXPECT_EQ(rewards, 0);
    EXPECT_GT(net.showing()->secondsLeft, 0);
    runFor(0.2);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(net.showing()->finished);
}

TEST_P(Rewards, WatchToEndAndCloseInOneGoGrantsBeforeTheClose) {
    // Both calls fall between two frames, so the reward and the close are delivered in the same
    // step, and only their order tells the game whether the player earned it.
    net.watchToEnd();
    net.closeShowingAd();
    std::vector<std::string> order;
    // Reads the reward count at the moment of the close, which the totals after the frame could
    // not show.
    ad->whenClosed += [&] { order.push_back(rewards ? "closed after reward" : "closed first"); };
    frames(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"closed after reward"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Rewards, ::testing::Values(AdKind::RewardedVideo, AdKind::RewardedBreak), kindName);

TEST_F(FullScreen, ARewardedShowWithoutAHandlerStillWorks) {
    auto ad = loaded(AdKind::RewardedVideo);
    ASSERT_TRUE(ad);
    // With no handler to call, the network must still mark the reward as earned when the video
    // ends.
    ad->show(nullptr);
    net.watchToEnd();
    frames(1);
    EXPECT_TRUE(net.showing()->rewardEarned);
}

}  // namespace
