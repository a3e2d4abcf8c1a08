/*
 * Plays the game's rewarded video offers from tap to reward against a simulated ad network. Each
 * set-up puts an ad controller in the kept scene, runs the clock so a video can load, taps an
 * offer, then tells the network whether the video was watched to its end before closing it. The
 * unlock tests do this in one world and then build a second on the same settings file, so an
 * unlock seen there was read back from storage. The coin offers are checked for the message or
 * video that answers a tap, and for the balance afterwards.
 */
#include "tests/TempPath.h"
#include <gtest/gtest.h>

#include <filesystem>

#include "GameWorld.h"
#include "content/common/Ui.h"
#include "content/common/VideoOffers.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsUiManager.h"
#include "game/ads/RewardedVideoAdCaller.h"
#include "game/scenes/PaintScene.h"
#include "game/shell/GameManager.h"
#include "game/shop/UpgradeShop.h"
#include "sdk/toast/Toast.h"

using namespace cs;
using cs::testing::GameWorld;

namespace {

// One run of the game on a settings file: a shop item covered by a video offer that unlocks it,
// with the ad service running and its rewarded video loaded.
struct ShopRun {
    // Declared before the two references, so the world is built before them and destroyed after
    // them.
    GameWorld w;
    Ref<Button> item;
    // Turns false once the component is destroyed, so a test can ask whether the offer is gone
    // without touching a dead object.
    Ref<RewardedVideoAdCaller> offer;

    explicit ShopRun(const std::string& settingsFile) : w(options(settingsFile)) {
        Scene& keep = w.engine().scenes().kept();
        keep.live = true;
        keep.create("AdsObject").add<AdsController>().isTestAds = true;
        w.loadFixture([this](Scene& s) {
            Object& covered = s.create("GlitterPen");
            item = &covered.add<Button>();
            // The object's name is also the settings key of its unlock: after a watched video the
            // tests read VideoOffer2 as 1. Renaming it here means changing them too.
            Object& cover = covered.addChild("VideoOffer2");
            cover.add<Button>();
            offer = &cover.add<RewardedVideoAdCaller>();
            offer->isUnlock = true;
        });
        // watch() does not wait for a video to load, so the time for that has to pass here.
        w.runFor(1.5);
    }
    // Static because the constructor calls it to initialise w, before the rest of the object
    // exists. ShelfRun uses it as well.
    static TestWorld::Options options(const std::string& file) {
        TestWorld::Options o;
        o.settingsFile = file;
        return o;
    }
    // Taps the offer and answers its video: watched to the end, or closed early.
    void watch(bool toTheEnd) {
        // The button is clicked directly rather than by a tap at a screen position, since this
        // fixture sets up no canvas around it.
        w.object("VideoOffer2").get<Button>()->click();
        w.step(2);
        // A failed ASSERT leaves just this helper; the calling test carries on with its own
        // expectations.
        ASSERT_TRUE(w.network().showing());
        // Both endings close the ad. This earlier call is what makes the difference between a
        // reward and none, so it has to come before the close.
        if (toTheEnd) w.network().watchToEnd();
        w.network().closeShowingAd();
        w.step(2);
    }
};

// Gives each test a settings file named after it and removes that file on both sides of the test.
// The removal beforehand matters when an earlier run was killed: its leftover unlock would make
// the item start open.
struct UnlockOffer : ::testing::Test {
    // One file per test: the tests may run side by side.
    std::string file = cs::testing::tempPath("cs_unlock_" + testName() + ".db").string();
    // Works as a member initialiser because gtest creates the fixture while its test is already
    // the current one. Outside a running test there would be no test info to read.
    static std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    void SetUp() override { std::filesystem::remove(file); }
    void TearDown() override { std::filesystem::remove(file); }
};

}  // namespace

TEST_F(UnlockOffer, AWatchedVideoUnlocksTheItemForGoodUnderTheOffersName) {
    {
        ShopRun first(file);
        EXPECT_FALSE(first.item->interactable) << "locked while the offer covers it";
        first.watch(true);
        EXPECT_EQ(first.w.settings().getInt("VideoOffer2"), 1);
        EXPECT_FALSE(first.offer);
        EXPECT_TRUE(first.item->interactable);
    }
    // The first world ended with its block, so this one knows of the unlock through the file
    // alone.
    ShopRun restarted(file);
    EXPECT_FALSE(restarted.offer) << "the offer does not come back";
    EXPECT_EQ(restarted.w.find("VideoOffer2"), nullptr);
    EXPECT_TRUE(restarted.item->interactable);
}

TEST_F(UnlockOffer, AVideoClosedEarlyLeavesTheItemLocked) {
    {
        ShopRun first(file);
        first.watch(false);
        EXPECT_TRUE(first.offer);
        EXPECT_FALSE(first.item->interactable);
        // Asks for a missing key rather than a 0: a video closed early leaves no trace in the
        // save.
        EXPECT_FALSE(first.w.settings().hasKey("VideoOffer2"));
    }
    ShopRun restarted(file);
    EXPECT_TRUE(restarted.offer);
    EXPECT_FALSE(restarted.item->interactable);
}

namespace {

// The scene of an offer with the ad service running, as the player finds it: the shop front,
// or a finished spray case for the double coins.
struct ShopWithAds {
    GameWorld w;
    explicit ShopWithAds(const std::string& offer) {
        Scene& keep = w.engine().scenes().kept();
        keep.live = true;
        keep.create("AdsObject").add<AdsController>().isTestAds = true;
        // No time is run here, so the caller can still change the network's settings before
        // waiting for a video.
        w.load(offer == "double coins" ? "Spray" : "MainMenu");
    }
    // Opens the offer the way the player does and returns its watch button.
    Object& open(const std::string& offer) {
        if (offer == "double coins") {
            findFirst<PaintScene>(w.engine())->StartWinRoutine();
            w.runFor(1.6);
            return w.object("ClaimDoubleButton");
        }
        if (offer == "free coins") {
            w.tap(w.object("FreeCoinsButton"));
            w.runFor(1.1);
            return w.object("WatchButton");
        }
        // The panel is shown directly instead of through a button, so a single frame is enough
        // before its watch button is used.
        findFirst<UpgradeShop>(w.engine())->RewardedPanel->setVisible(true);
        w.step();
        return w.object("WatchVideoButton");
    }
};

}  // namespace

// Crosses three offers with three device states, nine cases in all. Each gets a new world, so no
// toast, loaded video or request count carries over.
TEST(RewardedOffers, EveryVideoOfferAnswersTheTapInTheNextFrame) {
    struct Case {
        const char* offer;
        const char* device;  // "offline", "no video" (nothing could load) or "ready"
        const char* toast;   // what the player reads, or nullptr when the video comes up
    } cases[] = {
        {"free coins", "offline", ToastMessage::kNoNetwork}, {"free coins", "no video", ToastMessage::kNoVideo},
        {"free coins", "ready", nullptr},                    {"panel", "offline", ToastMessage::kNoNetwork},
        {"panel", "no video", ToastMessage::kNoVideo},       {"panel", "ready", nullptr},
        {"double coins", "offline", ToastMessage::kNoNetwork}, {"double coins", "no video", ToastMessage::kNoVideo},
        {"double coins", "ready", nullptr},
    };
    for (const Case& c : cases) {
        ShopWithAds shop(c.offer);
        GameWorld& w = shop.w;
        std::string device = c.device;
        if (device == "no video") {
            ads::AdNetworkConfig config = w.network().config();
            // Set before the wait below, so requests made during that wait bring no video.
            config.fillRate = 0;
            w.network().configure(config);
        }
        w.runFor(1.5);
        // The connection drops after the loading time, not before it. A video may therefore be
        // ready already, and the offer must still answer that there is no network.
        if (device == "offline") w.platform().networkUp = false;
        Object& watch = shop.open(c.offer);
        // Counted after the offer is open and just before the tap, which leaves the loading
        // requests out of the comparison.
        int asked = w.network().requestCount(ads::AdKind::RewardedVideo);
        w.tap(watch);
        w.step();
        SCOPED_TRACE(std::string(c.offer) + ", " + device);
        if (c.toast) {
            EXPECT_EQ(toast::showing(w.engine()), c.toast);
            EXPECT_FALSE(w.network().showing());
        } else {
            EXPECT_EQ(toast::showing(w.engine()), "");
            EXPECT_TRUE(w.network().showing());
        }
        if (device == "offline") {
            EXPECT_EQ(w.network().requestCount(ads::AdKind::RewardedVideo), asked) << "no ad asked for";
        }
    }
}

namespace {

// A shelf of three items, each under an unlock offer, numbered as the shop will number them.
struct ShelfRun {
    GameWorld w;
    // Index i belongs to the offer named ShopItemOffer plus i; the tests rely on the two running
    // in step.
    std::vector<Ref<Button>> items;

    explicit ShelfRun(const std::string& settingsFile, bool alsoFreeCoins = false)
        : w(ShopRun::options(settingsFile)) {
        Scene& keep = w.engine().scenes().kept();
        keep.live = true;
        keep.create("AdsObject").add<AdsController>().isTestAds = true;
        w.loadFixture([this, alsoFreeCoins](Scene& s) {
            content::Node shelf = content::canvas(s, "ShelfCanvas");
            AdsUiManager& numbering = content::numberVideoOffers(shelf, "ShopItemOffer");
            for (int i = 0; i < 3; ++i) {
                // The centres come out at -200, 0 and 200. With buttons 160 wide that leaves gaps
                // of 40, so a tap on one offer cannot land on its neighbour.
                content::Node item = shelf.button("Item" + std::to_string(i), Sprite("ui/coin.svg"), 160, 160, [] {})
                                         .at(-200.f + 200.f * static_cast<float>(i), 0);
                items.push_back(&item.btn());
                RewardedVideoAdCaller& offer = content::unlockOffer(item, numbering, 160, 160);
                offer.isFreeCoins = alsoFreeCoins;
            }
        });
        w.runFor(1.5);
    }
    void watchToTheEnd(const std::string& offer) {
        w.tap(w.object(offer));
        w.step(2);
        ASSERT_TRUE(w.network().showing());
        w.network().watchToEnd();
        w.network().closeShowingAd();
        w.step(2);
    }
};

}  // namespace

TEST_F(UnlockOffer, EachNumberedOfferUnlocksOnlyItsOwnItem) {
    {
        ShelfRun first(file);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(first.w.find("ShopItemOffer" + std::to_string(i)), nullptr);
            EXPECT_FALSE(first.items[static_cast<size_t>(i)]->interactable);
        }
        // The middle offer is used so that an unlock slipping to either neighbour would show.
        first.watchToTheEnd("ShopItemOffer1");
        EXPECT_EQ(first.w.settings().getInt("ShopItemOffer1"), 1);
        EXPECT_TRUE(first.items[1]->interactable);
        EXPECT_FALSE(first.items[0]->interactable);
        EXPECT_FALSE(first.items[2]->interactable);
    }
    ShelfRun restarted(file);
    EXPECT_EQ(restarted.w.find("ShopItemOffer1"), nullptr);
    // Offers 0 and 2 keep their numbers although 1 is gone. If the remaining ones were counted
    // afresh, a stored unlock would move to another item.
    EXPECT_NE(restarted.w.find("ShopItemOffer0"), nullptr);
    EXPECT_NE(restarted.w.find("ShopItemOffer2"), nullptr);
    EXPECT_TRUE(restarted.items[1]->interactable);
    EXPECT_FALSE(restarted.items[2]->interactable);
}

// With both flags set the unlock wins: the key is stored, the item opens and the coin balance
// stays as it was.
TEST_F(UnlockOffer, AnOfferThatIsAlsoMarkedFreeCoinsOnlyUnlocks) {
    ShelfRun run(file, true);
    int coins = GameManager::Instance(run.w.engine()).GetCoinsValue();
    run.watchToTheEnd("ShopItemOffer0");
    EXPECT_EQ(run.w.settings().getInt("ShopItemOffer0"), 1);
    EXPECT_TRUE(run.items[0]->interactable);
    EXPECT_EQ(GameManager::Instance(run.w.engine()).GetCoinsValue(), coins);
}

TEST(FreeCoinsOffer, AWatchedVideoPaysAHundredCoinsAndClosesTheDialogue) {
    GameWorld w;
    w.settings().setInt("AcceptPrivacy", 1);
    Scene& keep = w.engine().scenes().kept();
    keep.live = true;
    keep.create("AdsObject").add<AdsController>().isTestAds = true;
    w.load("MainMenu");
    w.runFor(2);
    for (int round = 1; round <= 2; ++round) {  // it can be used again every time
        w.tap(w.object("FreeCoinsButton"));
        w.runFor(1.1);
        ASSERT_TRUE(w.shown("WatchVideoDialogue"));
        // Read again in each round, so the second video has to add a hundred of its own.
        int coins = GameManager::Instance(w.engine()).GetCoinsValue();
        w.tap(w.object("WatchButton"));
        w.step(2);
        ASSERT_TRUE(w.network().showing()) << "round " << round;
        w.network().watchToEnd();
        w.network().closeShowingAd();
        w.runFor(2);
        EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), coins + 100);
        EXPECT_FALSE(w.shown("WatchVideoDialogue"));
        w.runFor(6);  // the next video loads
    }
}
