/*
 * Checks the way from the splash screen to the shop, with the privacy question in between, and
 * that the ad service starts only after acceptance. Each test prepares the stored settings, loads
 * the splash scene, steps the world and looks at the active scene, the log or the opened
 * addresses. The last two stand apart: one looks up scene names, the other drives the privacy
 * toggle in a small scene of its own.
 */
#include "tests/TempPath.h"
#include <gtest/gtest.h>

#include <filesystem>

#include "GameWorld.h"
#include "engine/platform/Settings.h"
#include "game/shell/Splash.h"

using namespace cs;
using cs::testing::GameWorld;

TEST(Startup, FirstStartAsksForPrivacyThenLeavesForTheShopAndStartsTheAds) {
    GameWorld w;
    w.load("Splash");
    w.step(2);
    EXPECT_TRUE(w.shown("PrivacyPopUp"));
    EXPECT_EQ(w.activeScene(), "Splash");
    // No ad service may exist before the player has accepted.
    EXPECT_FALSE(AdsController::Instance.in(w.engine()));
    EXPECT_EQ(w.engine().scenes().announced(), "MainMenu") << "the shop is made ahead while the question is read";

    w.tap(w.object("AcceptButton"));
    w.step();
    EXPECT_EQ(w.activeScene(), "MainMenu");
    EXPECT_EQ(w.settings().getInt("AcceptPrivacy"), 1);
    ASSERT_TRUE(AdsController::Instance.in(w.engine())) << "the service survived the scene change";

    w.runFor(2);
    EXPECT_EQ(w.log().count("Initialization complete."), 2);
    EXPECT_TRUE(w.log().contains("Requesting Interstitial ad."));
    EXPECT_TRUE(w.log().contains("Requesting Rewarded ad."));
    EXPECT_TRUE(w.log().contains("Requesting App Open ad."));
    EXPECT_TRUE(w.log().contains("Interstitial ad loaded."));
}

TEST(Startup, ALaterStartGoesStraightToTheShop) {
    auto file = cs::testing::tempPath("cs_startup_test.db").string();
    std::filesystem::remove(file);
    {
        TestWorld::Options o;
        o.settingsFile = file;
        GameWorld first(o);
        first.load("Splash");
        first.step();
        first.tap(first.object("AcceptButton"));
        first.step();
    }
    TestWorld::Options o;
    o.settingsFile = file;
    GameWorld w(o);
    w.load("Splash");
    w.step(2);
    EXPECT_EQ(w.activeScene(), "MainMenu");
    EXPECT_TRUE(AdsController::Instance.in(w.engine()));
    EXPECT_FALSE(w.log().contains("Scene loaded: Splash") && w.shown("PrivacyPopUp"));
    std::filesystem::remove(file);
}

TEST(Startup, OnlyThePresenceOfTheAcceptanceCounts) {
    GameWorld w;
    // A stored 0 skips the question as well, because the key's existence is tested and not its
    // value.
    w.settings().setInt("AcceptPrivacy", 0);
    w.load("Splash");
    w.step(2);
    EXPECT_EQ(w.activeScene(), "MainMenu");
}

TEST(Startup, ThePrivacyLinkOpensTheStoredAddressOnlyWhenItIsWeb) {
    GameWorld w;
    w.settings().setString("link.privacyPolicy", "https://docs.example/privacy");
    w.load("Splash");
    w.step();
    w.tap(w.object("PrivacyLinkButton"));
    EXPECT_EQ(w.platform().openedAddresses, (std::vector<std::string>{"https://docs.example/privacy"}));
    // A file address in the same setting is ignored, so the list keeps its one entry from the
    // first tap.
    w.settings().setString("link.privacyPolicy", "file:///etc/passwd");
    w.tap(w.object("PrivacyLinkButton"));
    EXPECT_EQ(w.platform().openedAddresses.size(), 1u);
}

TEST(Startup, EveryNamedSceneIsRegistered) {
    GameWorld w;
    for (const char* name : {"Splash", "MainMenu", "1_MainMenu", "ModeSelection", "Spray", "Acrylic", "Popit",
                             "FillUp", "Marble", "AdsConsent"})
        EXPECT_TRUE(w.engine().scenes().has(name)) << name;
}

TEST(PrivacyToggle, ShowsTheSetChosenByTheStoredFlag) {
    // Flag 1 selects the second set; 0 and the unexpected 2 both select the first.
    for (int flag : {0, 1, 2}) {
        GameWorld w;
        w.settings().setInt("PrivacyPolicy_Accept", flag);
        Object *a = nullptr, *b = nullptr;
        w.loadFixture([&](Scene& s) {
            Object& o = s.create("Toggle");
            // Hidden while it is built, so the component does not act until both sets are
            // assigned; showing it below sets it off.
            o.setVisible(false);
            a = &o.addChild("Set_01");
            b = &o.addChild("Set_02");
            auto& t = o.add<PrivacyPolicy_Vellim>();
            t.Set_01 = a;
            t.Set_02 = b;
        });
        w.find("Toggle")->setVisible(true);
        EXPECT_EQ(a->visibleSelf(), flag != 1) << flag;
        EXPECT_EQ(b->visibleSelf(), flag == 1) << flag;
    }
}
