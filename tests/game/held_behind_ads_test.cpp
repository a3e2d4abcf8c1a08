// The game waits while a full-screen ad has the screen: a customer behind an interstitial does
// not walk, grumble or leave, and the game's sound waits, until the ad is closed.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "engine/audio/SoundSource.h"
#include "engine/headless/HeadlessAudio.h"
#include "game/presentation/SoundManager.h"
#include "game/shop/MainMenu.h"

using namespace cs;
using cs::testing::GameWorld;

namespace {

struct Case {
    const char* name;
    // Set on the network before the ad opens, so that one test body covers both behaviours.
    bool pauseBehindAds;  // as the ad service sets the network
};

class HeldBehindAds : public ::testing::TestWithParam<Case> {
protected:
    GameWorld w;
    MainMenu* menu = nullptr;

    void SetUp() override {
        // Made in the kept scene before MainMenu is loaded, so the ad service is there when the
        // menu starts and is not part of the menu's own scene.
        Object& ads = w.engine().scenes().kept().create("AdsObject");
        w.engine().scenes().kept().live = true;
        ads.add<AdsController>().isTestAds = true;
        w.load("MainMenu");
        menu = findFirst<MainMenu>(w.engine());
        w.step(2);
    }
    HeadlessAudio& audio() { return static_cast<HeadlessAudio&>(w.engine().audio()); }
};

}  // namespace

TEST_P(HeldBehindAds, ACustomerBehindAnInterstitialHeldOpenTwentySecondsWaitsThenGoesOn) {
    w.runFor(2);  // the customer is half way to the desk
    w.network().setPauseBehindAds(GetParam().pauseBehindAds);
    // A Ref turns empty once its customer is destroyed, so the test can ask whether the customer
    // has left without touching a dead object.
    Ref<Customer> c = menu->CurrentCustomer;
    ASSERT_TRUE(c);
    const float deskX = menu->customerInPos->position().x;
    const float x = c->object().position().x;
    ASSERT_GT(std::abs(x - deskX), 1.f) << "still walking";

    AdsController::ShowInterstitial(w.engine());
    w.step(2);
    ASSERT_TRUE(w.network().showing());
    // runFor counts real frames, so the 20 seconds pass for the ad while this value must not move.
    const double gameTime = w.time().time;
    w.runFor(20);  // the player leaves the ad on screen

    auto ad = w.network().showing();
    ASSERT_TRUE(ad) << "nobody closed it";
    EXPECT_TRUE(ad->finished) << "the ad's own countdown ran on in real time";
    // This case is the control. It shows that 20 seconds are enough for the customer to arrive,
    // grumble and leave, so standing still in the other case is due to the hold and not to a short
    // wait.
    if (!GetParam().pauseBehindAds) {
        EXPECT_FALSE(c) << "without the hold the customer came, grumbled and left behind the ad";
        return;
    }
    ASSERT_TRUE(c) << "the customer did not leave behind the ad";
    EXPECT_FLOAT_EQ(c->object().position().x, x) << "not a step while the ad covers the shop";
    EXPECT_FALSE(c->bubbleDialogue->visibleSelf());
    EXPECT_EQ(SoundManager::live(w.engine())->customerMadSound->playCount(), 0);
    EXPECT_NEAR(w.time().time, gameTime, 1e-6) << "game time stood still";
    EXPECT_TRUE(audio().paused()) << "the game's sounds wait behind the ad";

    w.network().closeShowingAd();
    w.step(2);
    EXPECT_FALSE(audio().paused());
    w.runFor(0.5);
    EXPECT_NE(c->object().position().x, x) << "the walk goes on once the ad is closed";
    // The customer is tested first in the condition because it could leave while the test waits.
    // Two seconds of the walk were done before the ad, so three more are enough to reach the desk.
    w.runUntil([&] { return c && c->bubbleDialogue->visibleSelf(); }, 3);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->object().position().x, deskX, 1e-3) << "and ends at the desk";
}

INSTANTIATE_TEST_SUITE_P(Shop, HeldBehindAds,
                         ::testing::Values(Case{"PausedBehindAds", true}, Case{"NotPaused", false}),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });
