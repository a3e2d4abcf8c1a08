/*
 * Follows the shop front through its first customer's timetable and checks what the player sees,
 * hears and can tap at each point. The fixture notes the game time at which the customer starts,
 * and runTo() moves to moments counted from there: the walk begins after one second, the desk is
 * reached at four, an unserved customer grumbles at about eight and is replaced at twelve. A tap
 * on the order leads to the mode selection four seconds later. Further tests use worlds of their
 * own for the links, the banner, the mode buttons and the small picture of the furnished window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ButtonLayout.h"
#include "GameWorld.h"
#include "engine/audio/SoundSource.h"
#include "engine/platform/Settings.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/UiManager.h"
#include "game/shop/FarmItem.h"
#include "game/shop/MainMenu.h"

using namespace cs;
using cs::testing::ButtonLayout;
using cs::testing::GameWorld;

namespace {

// The shop front with the ad service running, at the moment its first customer starts.
struct ShopFront : ::testing::Test {
    GameWorld w;
    MainMenu* menu = nullptr;
    // Game time at which the first customer starts; runTo() counts from it.
    double start = 0;

    void SetUp() override {
        // The ad controller is in place before the menu loads, so the menu comes up with the
        // service already there.
        Object& ads = w.engine().scenes().kept().create("AdsObject");
        w.engine().scenes().kept().live = true;
        ads.add<AdsController>().isTestAds = true;
        w.load("MainMenu");
        menu = findFirst<MainMenu>(w.engine());
        w.step(2);  // the menu sends the customer, which starts on the next frame
        start = w.time().time;
    }
    // Takes a moment on the customer's timetable, not a duration, so calls within a test must go
    // forward: runTo(6) after runTo(4) runs two seconds. The tiny allowance absorbs rounding in
    // the summed frame times, which could otherwise cost an extra frame. The last argument limits
    // the wait.
    void runTo(double t) { w.runUntil([&] { return w.time().time + 1e-6 >= start + t; }, 30); }
    // A plain pointer to whoever is current now. A test that looks at a customer after it may have
    // been destroyed has to keep a Ref instead.
    Customer* customer() { return menu->CurrentCustomer.get(); }
    // Takes a pointer to member so that one helper can read whichever sound a test names. The
    // count runs from the start of the world, so 1 means played once so far.
    int plays(Ref<SoundSource> SoundManager::*source) { return (SoundManager::live(w.engine())->*source)->playCount(); }
    bool happy(Customer* c) { return c->CustomerAnim->integer("Happy") == 1; }
};

}  // namespace

TEST_F(ShopFront, ACustomerWalksUpAndOffersTheOrderAsItReachesTheDesk) {
    Customer* c = customer();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(w.log().contains("Start Courinte"));
    // After a second's wait it walks evenly to the desk in three seconds (within about a frame).
    float from = c->object().position().x, desk = menu->customerInPos->position().x;
    // Pairs of a time and the share of the way covered. At 2.5 the customer has walked 1.5 of its
    // 3 seconds, which is 0.5; at 3.85 it is 2.85 of 3, or 0.95. The allowed error is a hundredth
    // of the distance, a little under two frames of walking at sixty frames a second.
    const std::pair<double, float> walk[] = {{0.95, 0}, {2.5, 0.5f}, {3.85, 0.95f}};
    for (auto [t, done] : walk) {
        runTo(t);
        EXPECT_NEAR(c->object().position().x, from + done * (desk - from), 0.01f * std::abs(desk - from)) << t;
    }
    runTo(3.9);
    EXPECT_FALSE(c->bubbleDialogue->visibleSelf());
    EXPECT_FALSE(w.shown("TapToStart")) << "nothing to tap while the customer walks";
    runTo(4.05);
    EXPECT_NEAR(c->object().position().x, menu->customerInPos->position().x, 1e-3);
    EXPECT_TRUE(c->bubbleDialogue->visibleSelf());
    EXPECT_EQ(plays(&SoundManager::customerArriveSound), 1);
    EXPECT_TRUE(w.shown("TapToStart")) << "the order is offered at the desk";
}

TEST_F(ShopFront, TheOrderCanBeTakenTheMomentTheCustomerArrives) {
    runTo(4.05);
    double tapAt = w.time().time;
    w.tap(w.object("TapToStart"));
    EXPECT_TRUE(w.log().contains("Click To Start"));
    EXPECT_TRUE(happy(customer()));
    EXPECT_FALSE(w.shown("TapToStart"));
    // The tap came at about 4.05, so the scene changes at about 8.05. This moment falls in the
    // narrow gap after the grumble would have sounded at 8.
    runTo(8.02);  // past the grumble, before the mode selection
    EXPECT_EQ(plays(&SoundManager::customerMadSound), 0) << "a served customer does not grumble";
    w.runUntil([&] { return w.activeScene() == "ModeSelection"; }, 6);
    EXPECT_EQ(w.activeScene(), "ModeSelection");
    EXPECT_NEAR(w.time().time - tapAt, 4.0, 0.1);
}

TEST_F(ShopFront, ATapAtSixMakesTheCustomerHappyAndNoGrumbleFollows) {
    runTo(6);
    w.tap(w.object("TapToStart"));
    EXPECT_TRUE(w.log().contains("Click To Start"));
    EXPECT_TRUE(customer()->hasEntertained);
    EXPECT_TRUE(happy(customer()));
    EXPECT_FALSE(w.shown("TapToStart"));
    // Late enough for the grumble to have been due, and well before the scene change at about 10.
    runTo(8.5);
    EXPECT_EQ(plays(&SoundManager::customerMadSound), 0);
    EXPECT_EQ(plays(&SoundManager::customerHappySound), 1);
}

TEST_F(ShopFront, ATapAtNineServesTheSadCustomerWhoStaysUntilTheModeSelection) {
    runTo(8.1);
    EXPECT_FALSE(happy(customer()));
    EXPECT_EQ(plays(&SoundManager::customerMadSound), 1);
    runTo(9);
    Customer* served = customer();
    float x = served->object().position().x;
    // Taken just before the tap, since the four seconds to the mode selection count from the tap
    // and not from the customer's arrival.
    double tapAt = w.time().time;
    w.tap(w.object("TapToStart"));
    EXPECT_TRUE(happy(served));
    // An unserved customer has lost its order by now, so a walk-off would show. The scene changes
    // at about 13, so the customer is still there to be looked at.
    runTo(11.5);
    EXPECT_FLOAT_EQ(served->object().position().x, x) << "no walk-off";
    w.runUntil([&] { return w.activeScene() == "ModeSelection"; }, 6);
    EXPECT_EQ(w.activeScene(), "ModeSelection");
    EXPECT_NEAR(w.time().time - tapAt, 4.0, 0.1);
}

TEST_F(ShopFront, WithoutATapTheNextCustomerComesBeforeTheOldOneGoes) {
    // Held as a Ref because the customer is destroyed during this test, and the check after that
    // needs to see it turn false.
    Ref<Customer> first = customer();
    runTo(11.05);
    EXPECT_FALSE(w.shown("TapToStart"));
    // One frame before the change at twelve: the old customer must still exist and still be the
    // current one.
    runTo(12.0 - 1.0 / 60);
    EXPECT_TRUE(first);
    EXPECT_EQ(customer(), first.get());
    runTo(12.02);
    EXPECT_FALSE(first) << "the old customer is destroyed at the end of that frame";
    ASSERT_TRUE(menu->CurrentCustomer);
    EXPECT_NE(customer(), nullptr);
    EXPECT_EQ(GameManager::Instance(w.engine()).selectedPhone, menu->rnd_phone);
}

TEST_F(ShopFront, EveryPhoneAndEveryFigureComeUpAndThePhoneIsRemembered) {
    std::set<int> phones, figures;
    for (int i = 0; i < 40; ++i) {
        // Customers change every twelve seconds, and each sample is taken just after a change. The
        // first, at 12.02, therefore sees the second customer. The sets keep distinct numbers, so
        // their sizes tell how many different phones and figures came up.
        runTo(12.02 + 12.0 * i);
        phones.insert(menu->rnd_phone);
        figures.insert(menu->rnd_customer);
        ASSERT_EQ(GameManager::Instance(w.engine()).selectedPhone, menu->rnd_phone);
    }
    EXPECT_EQ(phones.size(), 10u);
    EXPECT_EQ(figures.size(), 4u);
}

TEST_F(ShopFront, TheUpgradePanelOpensAtOnceRemovesTheCustomerAndSilencesIt) {
    runTo(4.2);
    Ref<Customer> c = customer();
    // Makes sure the arrival sound is still running at 4.2. Without this, the later check that it
    // is silent would also pass if the sound had simply ended.
    ASSERT_TRUE(SoundManager::live(w.engine())->customerArriveSound->isPlaying());
    w.tap(w.object("UpgradeButton"));
    EXPECT_FALSE(w.shown("PrivacyButton"));
    EXPECT_TRUE(w.shown("UpgradePanel")) << "a panel needs no loading screen";
    EXPECT_FALSE(findFirst<LoadingBar>(w.engine())->shown());
    // The panel was checked without running a frame; destroying the customer and stopping its
    // sound take this one.
    w.step();
    EXPECT_FALSE(c);
    EXPECT_FALSE(SoundManager::live(w.engine())->customerArriveSound->isPlaying());
    EXPECT_FALSE(w.shown("UI"));

    // Counted before the panel closes, so that a request made by closing it stands out.
    int interstitials = w.network().requestCount(ads::AdKind::Interstitial);
    w.tap(w.object("CloseUpgrade"));
    EXPECT_TRUE(w.shown("PrivacyButton"));
    EXPECT_TRUE(w.shown("UI"));
    EXPECT_FALSE(w.shown("UpgradePanel"));
    EXPECT_FALSE(findFirst<LoadingBar>(w.engine())->shown());
    // Closing the panel must try for an interstitial, but the outcome depends on whether one has
    // loaded. A log line, an ad on screen or a new request each count as the attempt.
    EXPECT_TRUE(w.log().contains("Interstitial ad is not ready yet.") || w.network().showing() ||
                w.network().requestCount(ads::AdKind::Interstitial) > interstitials);
    w.network().closeShowingAd();
    w.step(2);
    EXPECT_TRUE(customer()) << "a new customer is on the way";
}

TEST(ShopFrontLinks, MoreGamesAndThePrivacyPolicyAreATapOrTwoAwayAndClick) {
    struct Case {
        std::vector<const char*> taps;  // what the player taps, in order
        const char* key;                // the setting with the address
        const char* address;
    } cases[] = {
        {{"MoreGamesButton"}, "link.publisherPage", "https://store.example/store/apps/developer?id=Case+Studio+Games"},
        {{"SettingsButton", "PrivacyPolicyButton"}, "link.privacyPolicyDialog", "https://casestudio.example/terms"},
    };
    for (const Case& c : cases) {
        GameWorld w;
        // Stored before the menu loads, so the address is there whenever the button's code reads
        // it.
        w.settings().setString(c.key, c.address);
        w.load("MainMenu");
        w.step(2);
        // Sums the plays of all the click sounds, because the test does not depend on which of
        // them a button uses.
        auto clicks = [&w] {
            int n = 0;
            for (auto& s : SoundManager::live(w.engine())->list_click_sounds) n += s->playCount();
            return n;
        };
        for (const char* name : c.taps) {
            int before = clicks();
            w.tap(w.object(name));
            EXPECT_GT(clicks(), before) << name << " answers with a click";
            w.runFor(1.1);
        }
        // Exactly one address may have been opened. As an ASSERT it also protects the index in the
        // next check.
        ASSERT_EQ(w.platform().openedAddresses.size(), 1u) << c.taps.back();
        EXPECT_EQ(w.platform().openedAddresses[0], c.address);
    }
}

TEST_F(ShopFront, EveryButtonOnTheShopFrontCanBeTappedOnItsOwn) {
    // The customer is at the desk and still unserved at this time, so the order button takes part
    // in the overlap check.
    runTo(5.5);
    ASSERT_TRUE(w.shown("TapToStart"));
    ButtonLayout layout{w};
    std::vector<std::string> names;
    for (Object* b : layout.visibleButtons()) names.push_back(b->name);
    for (const char* expected :
         {"PrivacyButton", "MoreGamesButton", "FreeCoinsButton", "UpgradeButton", "SettingsButton", "TapToStart"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // colliding buttons.
    EXPECT_EQ(layout.collisions(), std::vector<std::string>{});
}

TEST_F(ShopFront, TheBannerIsAskedForInRealTimeEvenWhileTheGameIsStopped) {
    // A separate world, because the game's speed has to be zero before the menu loads and the
    // fixture's menu is already running.
    GameWorld g;
    g.engine().scenes().kept().live = true;
    g.engine().scenes().kept().create("AdsObject").add<AdsController>();
    g.time().speed = 0;
    g.load("MainMenu");
    // Together with the next wait this brackets the request: none after 0.25 seconds, exactly one
    // after 0.35, although game time stands still.
    g.runFor(0.25);
    EXPECT_FALSE(g.log().contains("Requesting Banner ad."));
    g.runFor(0.1);
    EXPECT_EQ(g.log().count("Requesting Banner ad."), 1);
}

TEST(ModeSelectionFlow, EachModeNumberLoadsItsSceneThreeSecondsLater) {
    const std::pair<int, const char*> modes[] = {{0, "Spray"}, {1, "Acrylic"}, {2, "Popit"}, {3, "FillUp"}, {4, "Marble"}};
    for (auto [n, scene] : modes) {
        GameWorld w;
        w.load("ModeSelection");
        w.step();
        findFirst<ModeSelection>(w.engine())->OnSelectMode(n);
        EXPECT_EQ(GameManager::Instance(w.engine()).selectedMode, n);
        // The checks at 2.9 and 3.1 seconds enclose the three-second delay from both sides.
        w.runFor(2.9);
        EXPECT_EQ(w.activeScene(), "ModeSelection");
        w.runFor(0.2);
        EXPECT_EQ(w.activeScene(), scene) << n;
    }
}

TEST(ModeSelectionFlow, ANumberWithoutAModeIsStoredAndLoadsNothing) {
    GameWorld w;
    w.load("ModeSelection");
    w.step();
    findFirst<ModeSelection>(w.engine())->OnSelectMode(7);
    EXPECT_EQ(GameManager::Instance(w.engine()).selectedMode, 7);
    // Longer than the three seconds a valid mode needs, so a late scene change would be noticed.
    w.runFor(4);
    EXPECT_EQ(w.activeScene(), "ModeSelection");
    EXPECT_FALSE(findFirst<LoadingBar>(w.engine())->shown()) << "the player is not left behind the overlay";
}

TEST(ModeSelectionFlow, TheModeButtonsAreTappable) {
    GameWorld w;
    w.load("ModeSelection");
    w.step();
    w.tap(w.object("ModeFillUp"));
    EXPECT_EQ(GameManager::Instance(w.engine()).selectedMode, 3);
    w.runFor(3.1);
    EXPECT_EQ(w.activeScene(), "FillUp");
}

// Every round button of the shop front says what it does in a word right under it.
TEST_F(ShopFront, EveryRoundButtonCarriesItsWordUnderIt) {
    struct Row {
        const char* button;
        const char* label;
        const char* word;
    };
    const Row rows[] = {
        {"PrivacyButton", "PrivacyLabel", "Privacy"}, {"ExitButton", "ExitLabel", "Quit"},
        {"FreeCoinsButton", "FreeCoinsLabel", "+100"}, {"UpgradeButton", "UpgradeLabel", "Shop"},
        {"DailyRewardButton", "DailyLabel", "Daily"},  {"ShopWindowButton", "ShopWindowLabel", "Window"},
        {"MoreGamesButton", "MoreGamesLabel", "Games"},
    };
    for (const Row& r : rows) {
        Object& button = w.object(r.button);
        Object* label = w.find(r.label);
        ASSERT_TRUE(label) << r.button << " has no word";
        EXPECT_TRUE(label->visibleInTree()) << r.label;
        EXPECT_EQ(label->get<Text>()->text, r.word);
        // Compared in world units with y pointing up, so a label under its button has the smaller
        // y.
        const Vec3 b = button.position(), l = label->position();
        EXPECT_NEAR(l.x, b.x, 0.05f) << r.label << " sits under its button";
        EXPECT_LT(l.y, b.y) << r.label;
        EXPECT_LT(b.y - l.y, 0.7f) << r.label << " close under it (world units)";
    }
}

// The furnished window is seen from the shop front: the window button shows it in small, and
// follows what the player puts in it.
TEST(ShopFrontWindow, TheWindowButtonShowsTheFurnishedWindowAndFollowsIt) {
    GameWorld w;
    // One thing to a line: x, y and the item's name, with y measured upwards. The pictures are
    // expected in the order of these lines.
    w.settings().setString(ShopWindowDisplay::kKey, "-3.0 -2.4 WindowPlant\n0.0 -2.4 WindowLamp\n3.0 2.4 WindowBear\n");
    w.load("MainMenu");
    w.step(3);
    Object* pane = w.object("ShopWindowButton").findDeep("PreviewPane");
    ASSERT_TRUE(pane);
    // Lists the pictures by sprite path. Children already queued for destruction are skipped,
    // because after a change the old pictures can still hang in the tree for a moment.
    auto things = [&] {
        std::vector<std::string> out;
        for (auto& c : pane->children())
            if (!c->destroyQueued) out.push_back(c->get<Image>()->sprite.path);
        return out;
    };
    EXPECT_EQ(things(), (std::vector<std::string>{"window/item_plant.svg", "window/item_lamp.svg", "window/item_bear.svg"}));
    // Left of the middle stays left, the shelf's row above the sill's.
    EXPECT_LT(pane->child(0).localPosition().x, pane->child(1).localPosition().x);
    EXPECT_GT(pane->child(2).localPosition().y, pane->child(0).localPosition().y);

    // Changed while the menu is running and without loading the scene again, so the button has to
    // notice the new value by itself.
    w.settings().setString(ShopWindowDisplay::kKey, "1.0 -2.4 WindowCactus\n");
    w.step(2);
    EXPECT_EQ(things(), (std::vector<std::string>{"window/item_cactus.svg"}));
}
