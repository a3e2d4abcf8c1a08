// The back key does what a player expects from where they are: a full-screen ad takes it first,
// the loading overlay swallows it, an open dialogue or panel closes, a decorating scene asks
// before leaving the case, the mode selection goes back to the shop, the shop asks to quit.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "game/scenes/PaintScene.h"
#include "game/scenes/SprayScene.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/UiManager.h"

using namespace cs;
using cs::testing::GameWorld;
using ads::AdKind;

namespace {

// A scene of the game with the ad service running beside it.
struct BackKey : ::testing::Test {
    GameWorld w;
    AdsController* ads = nullptr;

    void open(const std::string& scene) {
        Scene& keep = w.engine().scenes().kept();
        keep.live = true;
        if (!ads) {
            ads = &keep.create("AdsObject").add<AdsController>();
            ads->isTestAds = true;
        }
        w.load(scene);
        w.runFor(1.5);  // the ad service is up and its preloads are in
    }
    bool showing(AdKind kind) {
        auto s = w.network().showing();
        return s && s->kind == kind;
    }
};

}  // namespace

TEST_F(BackKey, InTheShopAsksToQuitAndASecondPressClosesTheQuestion) {
    open("MainMenu");
    w.pressBack();
    w.runFor(1.1);
    EXPECT_TRUE(w.shown("ExitDialogue"));
    w.pressBack();
    w.runFor(1.1);
    EXPECT_FALSE(w.shown("ExitDialogue"));
    EXPECT_FALSE(w.shown("Dialogues"));
    EXPECT_FALSE(w.platform().quitCalled);
    EXPECT_EQ(w.activeScene(), "MainMenu");
}

TEST_F(BackKey, ClosesTheShopsPanelsAndDialoguesBeforeAnythingElse) {
    open("MainMenu");
    struct Case {
        const char* opener;  // what the player taps to open it
        const char* panel;
        double openTime, closeTime;
    };
    const Case cases[] = {
        {"SettingsButton", "SettingsDialogue", 1.1, 1.1},
        {"FreeCoinsButton", "WatchVideoDialogue", 1.1, 1.1},
        {"UpgradeButton", "UpgradePanel", 1.1, 1.1},
    };
    for (const Case& k : cases) {
        w.tap(w.object(k.opener));
        w.runFor(k.openTime);
        ASSERT_TRUE(w.shown(k.panel)) << k.panel;
        w.pressBack();
        w.step();
        w.network().closeShowingAd();  // the game waits behind an ad the panel's close shows
        w.runFor(k.closeTime);
        EXPECT_FALSE(w.shown(k.panel)) << k.panel;
        EXPECT_FALSE(w.shown("ExitDialogue")) << k.panel << ": the key was the panel's";
    }
    EXPECT_TRUE(w.shown("UI")) << "the shop front is back";
}

TEST_F(BackKey, DoesNothingWhileTheLoadingOverlayCoversAChange) {
    open("MainMenu");
    ASSERT_TRUE(w.runUntil([&] { return w.shown("TapToStart"); }, 10));
    w.tap(w.object("TapToStart"));
    w.runFor(1.5);
    ASSERT_TRUE(findFirst<LoadingBar>(w.engine())->shown());
    w.pressBack();
    w.runFor(3.2);
    EXPECT_EQ(w.activeScene(), "ModeSelection");
    EXPECT_FALSE(w.shown("ExitDialogue"));
}

TEST_F(BackKey, InTheModeSelectionGoesBackToTheShop) {
    open("ModeSelection");
    w.pressBack();
    w.step();
    w.network().closeShowingAd();  // the game waits behind the interstitial the way back shows
    w.runFor(2.9);
    EXPECT_EQ(w.activeScene(), "ModeSelection") << "behind the loading overlay";
    w.runFor(0.3);
    EXPECT_EQ(w.activeScene(), "MainMenu");
}

TEST_F(BackKey, InADecoratingSceneAsksBeforeLeavingTheCase) {
    GameManager::Instance(w.engine()).selectedMode = 0;
    open("Spray");
    w.pressBack();
    w.runFor(1.1);
    ASSERT_TRUE(w.shown("LeaveCaseDialogue"));
    w.pressBack();  // changed their mind
    w.runFor(1.1);
    EXPECT_FALSE(w.shown("LeaveCaseDialogue"));
    EXPECT_EQ(w.activeScene(), "Spray");

    w.pressBack();
    w.runFor(1.1);
    w.tap(w.object("LeaveYes"));
    w.step();
    EXPECT_EQ(w.activeScene(), "1_MainMenu") << "as the home button goes";
}

// The reward dialogue is answered with its own buttons only. It comes up as the case is finished,
// also over a question the player left open (the leave-case one, asked just before): the key
// closes neither, and the case is still paid.
TEST_F(BackKey, TheRewardDialogueWaitsForItsOwnButtons) {
    struct Case {
        const char* before;
        bool askedToLeave;
    };
    const Case cases[] = {{"nothing open", false}, {"the leave-case question open", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        GameManager::Instance(w.engine()).selectedMode = 0;
        open("Spray");
        if (c.askedToLeave) {
            w.pressBack();
            w.runFor(1.1);
            ASSERT_TRUE(w.shown("LeaveCaseDialogue"));
        }
        findFirst<PaintScene>(w.engine())->OpenWinDialogue();  // as letting go of the last key-chain does
        w.runFor(1.6);
        ASSERT_TRUE(w.shown("WinDialogue"));
        for (int press = 0; press < 2; ++press) {
            w.pressBack();
            w.runFor(1.1);
            EXPECT_TRUE(w.shown("WinDialogue")) << "press " << press;
            EXPECT_EQ(w.shown("LeaveCaseDialogue"), c.askedToLeave) << "press " << press;
        }
        EXPECT_EQ(w.activeScene(), "Spray");
        int balance = GameManager::Instance(w.engine()).GetCoinsValue();
        w.tap(w.object("NoThanksButton"));
        w.step(2);
        EXPECT_GT(GameManager::Instance(w.engine()).GetCoinsValue(), balance) << "the reward is still there to take";
    }
}

TEST_F(BackKey, AnInterstitialTakesTheKeyAndClosesOnlyOnceItsCountdownIsOver) {
    open("MainMenu");
    ads->ShowInterstitialAd();
    w.step(2);
    ASSERT_TRUE(showing(AdKind::Interstitial));
    w.pressBack();
    w.runFor(1.1);
    EXPECT_TRUE(showing(AdKind::Interstitial)) << "its countdown is not over";
    EXPECT_FALSE(w.shown("ExitDialogue")) << "the key was the ad's";
    w.runFor(2);
    w.pressBack();
    w.step(2);
    EXPECT_FALSE(w.network().showing());
    w.runFor(1.1);
    EXPECT_FALSE(w.shown("ExitDialogue")) << "the key was the ad's";
}

TEST_F(BackKey, ARewardedVideoIsNeverCutShortForItsReward) {
    open("MainMenu");
    int paid = 0;
    ads->ShowRewardedAd([&] { ++paid; });
    w.step(2);
    ASSERT_TRUE(showing(AdKind::RewardedVideo));
    for (int i = 0; i < 5; ++i) {
        w.pressBack();
        w.runFor(1);
        EXPECT_FALSE(w.shown("ExitDialogue")) << "the key was the ad's";
    }
    EXPECT_TRUE(showing(AdKind::RewardedVideo)) << "the video plays on";
    EXPECT_EQ(paid, 0);
    w.runFor(1.1);  // six seconds: watched to the end
    EXPECT_EQ(paid, 1);
    w.pressBack();
    w.step(2);
    EXPECT_FALSE(w.network().showing());
    EXPECT_EQ(paid, 1);
    w.runFor(1.1);
    EXPECT_FALSE(w.shown("ExitDialogue"));
}
