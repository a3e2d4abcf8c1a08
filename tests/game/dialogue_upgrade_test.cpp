/*
 * Checks the rating prompt, the dialogue layer, the unlock bar and the upgrade shop by driving the
 * real managers inside a simulated world. Each test owns a fresh GameWorld, loads a scene, steps
 * it once so that the scene's objects can be looked up, then calls a manager or taps a button.
 * Results are read in two places: the stored settings, which change at once, and the visible
 * objects, which may need simulated time to catch up. Levels, coins and counters live in the
 * settings, so a test can start from a rare state by writing them first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "GameWorld.h"
#include "engine/platform/Settings.h"
#include "game/shell/GameManager.h"
#include "game/shell/UiManager.h"
#include "game/shop/UpgradeShop.h"

using namespace cs;
using cs::testing::GameWorld;

TEST(RateUs, OpensOnEveryThirdVisitOfTheShop) {
    GameWorld w;
    std::vector<bool> opened;
    for (int visit = 1; visit <= 6; ++visit) {
        w.load("MainMenu");
        w.step();
        opened.push_back(w.shown("RateUsDialogue"));
    }
    // Six visits leave the count at 7, so a fresh count begins at 1 and each visit adds one. The
    // dialogue opens when the count found by the visit divides by three: the third visit finds 3
    // and the sixth finds 6.
    EXPECT_EQ(opened, (std::vector<bool>{false, false, true, false, false, true}));
    EXPECT_EQ(w.settings().getInt("RateCount"), 7);
}

// The visit count stops at the top of its range instead of running over into a count that
// reads as damaged.
TEST(RateUs, TheVisitCountStopsAtItsTop) {
    GameWorld w;
    // One below the top, 2147483646 divides by three, so the first visit opens the dialogue and
    // raises the count to 2147483647. That number leaves a remainder of 1, and as it no longer
    // grows, later visits stay closed.
    w.settings().setInt("RateCount", INT32_MAX - 1);
    std::vector<bool> opened;
    for (int visit = 0; visit < 3; ++visit) {
        w.load("MainMenu");
        w.step();
        opened.push_back(w.shown("RateUsDialogue"));
        EXPECT_EQ(w.settings().getInt("RateCount"), INT32_MAX) << "visit " << visit;
    }
    EXPECT_EQ(opened, (std::vector<bool>{true, false, false})) << "2147483646 is a third visit, 2147483647 is not";
}

TEST(RateUs, TheHomeSceneNameDoesNotCount) {
    GameWorld w;
    // A count of 3 would open the dialogue on a visit to "MainMenu", so the scene's name is what
    // keeps it closed here.
    w.settings().setInt("RateCount", 3);
    w.load("1_MainMenu");
    w.step();
    EXPECT_FALSE(w.shown("RateUsDialogue"));
    EXPECT_EQ(w.settings().getInt("RateCount"), 3);
}

TEST(RateUs, RatingOpensTheStorePageOfThisApp) {
    GameWorld w;
    w.settings().setString("link.storeDetailsPrefix", "https://store.example/store/apps/details?id=");
    w.load("MainMenu");
    w.step();
    findFirst<UiManager>(w.engine())->RateGame();
    EXPECT_EQ(w.settings().getInt("has_rated"), 1);
    ASSERT_EQ(w.platform().openedAddresses.size(), 1u);
    // The address is the stored prefix with the app's identifier put directly behind it.
    EXPECT_EQ(w.platform().openedAddresses[0], "https://store.example/store/apps/details?id=com.casestudio.game");
}

namespace {
struct Dialogues : ::testing::Test {
    GameWorld w;
    UiManager* ui = nullptr;
    void SetUp() override {
        w.load("1_MainMenu");
        w.step();
        // The pointer belongs to the scene loaded here. A test that loads a scene again has to
        // look the manager up anew.
        ui = findFirst<UiManager>(w.engine());
    }
};
}  // namespace

TEST_F(Dialogues, OpenPopsInOverOneSecondAndCloseTakesOneSecond) {
    Object* exit = ui->exit_dialogue.get();
    ui->OpenDialogue(exit);
    EXPECT_TRUE(ui->dialogues->visibleSelf());
    EXPECT_FLOAT_EQ(ui->dialogues->get<Image>()->fillAmount, 0.5f);
    // The pop overshoots: near 1.2 at half a second, then back to exactly 1. The checks at the end
    // wait 1.05 seconds in total, a little past the full second, so that rounding of the steps
    // cannot matter.
    w.runFor(0.5);
    EXPECT_NEAR(exit->localScale().x, 1.2f, 0.02f);
    w.runFor(0.55);
    EXPECT_FLOAT_EQ(exit->localScale().x, 1.f);

    ui->Hide_All_Dialogues();
    w.runFor(0.5);
    EXPECT_TRUE(exit->visibleSelf());
    w.runFor(0.55);
    EXPECT_FALSE(exit->visibleSelf());
    EXPECT_FALSE(ui->dialogues->visibleSelf());
    EXPECT_FLOAT_EQ(exit->localScale().x, 0.3f);
    // The fill is read 1.45 seconds after the close began, later than the hiding itself, because
    // the two are not expected in the same moment.
    w.runFor(0.4);
    EXPECT_FLOAT_EQ(ui->dialogues->get<Image>()->fillAmount, 0) << "the hidden layer's fill goes back to 0";
}

TEST_F(Dialogues, OpeningAnotherReplacesTheFirstAndAnUnlistedOneIsHiddenWithTheRest) {
    ui->OpenDialogue(ui->exit_dialogue.get());
    ui->OpenDialogue(ui->rate_us_dialogue.get());
    // No time passes between the two calls, so the first dialogue has to vanish at once and not
    // through the one-second close.
    EXPECT_FALSE(ui->exit_dialogue->visibleSelf());
    EXPECT_TRUE(ui->rate_us_dialogue->visibleSelf());

    // This child is made by the test, so no field of the manager refers to it. It can be hidden
    // only if the manager keeps track of what was opened or goes through the layer's children.
    Object& extra = ui->dialogues->addChild("Extra");
    ui->OpenDialogue(&extra);
    EXPECT_TRUE(extra.visibleSelf());
    ui->Hide_All_Dialogues();
    w.runFor(1.1);
    EXPECT_FALSE(extra.visibleSelf());
    EXPECT_FALSE(ui->rate_us_dialogue->visibleSelf());
}

TEST_F(Dialogues, ClosingWithNothingOpenedDoesNothing) {
    ui->Hide_All_Dialogues();
    // Longer than the one-second close, so an animation started by mistake would have run its
    // course before the check.
    w.runFor(1.2);
    EXPECT_FALSE(ui->dialogues->visibleSelf());
}

TEST_F(Dialogues, HomeAndBackLoadTheHomeSceneDirectly) {
    ui->Click_Back_Btn();
    w.step();
    EXPECT_EQ(w.activeScene(), "1_MainMenu");
    // Looked up again because the back button has loaded the scene anew, and ui still points into
    // the earlier one.
    findFirst<UiManager>(w.engine())->Click_Home_Btn();
    w.step();
    EXPECT_EQ(w.activeScene(), "1_MainMenu");
}

TEST(UnlockBar, GrowsByAQuarterAndStartsAgainAfterTheFourth) {
    GameWorld w;
    Image* bar = nullptr;
    UiManager* ui = nullptr;
    // Runs once for each loadFixture and sets bar and ui again, so both point into the newest
    // scene.
    auto build = [&](Scene& s) {
        Object& o = s.create("Ui");
        ui = &o.add<UiManager>();
        ui->dialogues = &o.addChild("Layer");
        bar = &o.addChild("Bar").add<Image>();
        ui->NextUnlockBar = bar;
    };
    w.settings().setFloat("unlockBar", 0.75f);
    w.loadFixture(build);
    w.runFor(1.1);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.75f);
    ui->UpdateUnlockBar();
    // A quarter on top of 0.75 completes the bar, so the setting returns to 0 at once, while the
    // picture still has to climb to 1. The stored value and the visible one differ until the next
    // scene reads the setting.
    EXPECT_FLOAT_EQ(w.settings().getFloat("unlockBar"), 0);
    w.runFor(0.5);
    EXPECT_NEAR(bar->fillAmount, 0.75f, 1e-4) << "the bar waits half a second";
    w.runFor(1.05);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.f);
    w.loadFixture(build, "Again");
    w.runFor(1.1);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0) << "the next scene starts the bar from empty";
    ui->UpdateUnlockBar();
    EXPECT_FLOAT_EQ(w.settings().getFloat("unlockBar"), 0.25f);
    // The level is stored whether or not there is a bar to animate: 0.25 becomes 0.5 with the
    // reference cleared.
    ui->NextUnlockBar.reset();
    ui->UpdateUnlockBar();
    EXPECT_FLOAT_EQ(w.settings().getFloat("unlockBar"), 0.5f) << "no bar only skips the animation";
}

namespace {
struct Upgrades : ::testing::Test {
    GameWorld w;
    UpgradeShop* shop = nullptr;
    void SetUp() override {
        w.load("MainMenu");
        w.step();
        shop = findFirst<UpgradeShop>(w.engine());
    }
};
}  // namespace

TEST_F(Upgrades, AFreshShopShowsTheFirstPricesPicturesAndNoFurniture) {
    EXPECT_EQ(shop->floorPriceTxt->text, std::to_string(shop->floorPrices[0]));
    EXPECT_EQ(shop->wallPriceTxt->text, std::to_string(shop->wallPrices[0]));
    // Child 0 takes its picture from the P1 list, child 1 from P2 and child 2 from P3; the index
    // into the list is the track's level, 0 in a fresh shop.
    EXPECT_EQ(shop->floorParent->child(0).get<Image>()->sprite, shop->floorP1[0]);
    EXPECT_EQ(shop->wallParent->child(2).get<Image>()->sprite, shop->wallP3[0]);
    for (auto& item : shop->items) EXPECT_FALSE(item->visibleSelf());
    EXPECT_EQ(shop->mainUiCoinsValueTxt->text, "0");
}

TEST_F(Upgrades, ABalanceEqualToThePriceIsEnoughAndBelowItOffersAVideo) {
    int price = shop->floorPrices[0];
    // With a first price of 120 this gives 119 coins: the purchase is refused, and neither level
    // nor coins change. The single coin added later makes the balance exactly the price.
    GameManager::Instance(w.engine()).AddCoins(price - 1);
    shop->BuyFloorUpgrade();
    EXPECT_TRUE(w.shown("RewardedVideoPanel"));
    // The floor's level is stored under exactly this key, so tests that set or read it must keep
    // the spelling.
    EXPECT_EQ(w.settings().getInt("foorPlayerPref"), 0);
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), price - 1);

    GameManager::Instance(w.engine()).AddCoins(1);
    shop->BuyFloorUpgrade();
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), 0);
    EXPECT_EQ(w.settings().getInt("foorPlayerPref"), 1);
    EXPECT_EQ(shop->floorParent->child(1).get<Image>()->sprite, shop->floorP2[1]);
    EXPECT_EQ(shop->floorPriceTxt->text, std::to_string(shop->floorPrices[1]));
    EXPECT_EQ(shop->mainUiCoinsValueTxt->text, "0");
    ASSERT_TRUE(shop->panelCoinsValueTxt);
    EXPECT_EQ(shop->panelCoinsValueTxt->text, "0") << "the panel shows what is left to spend";
}

TEST_F(Upgrades, TheLastLevelSaysMaxAndFurtherPressesOnlyClick) {
    // Level 8 is the last one with a next step to buy. That step costs floorPrices[8] and leads to
    // level 9, where the price label is replaced by the text; the second press finds coins enough
    // and still takes none.
    w.settings().setInt("foorPlayerPref", 8);
    GameManager::Instance(w.engine()).AddCoins(100000);
    shop->BuyFloorUpgrade();
    EXPECT_EQ(w.settings().getInt("foorPlayerPref"), 9);
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), 100000 - shop->floorPrices[8]);
    EXPECT_EQ(shop->floorPriceTxt->text, "MAX REACHED");
    shop->BuyFloorUpgrade();
    EXPECT_EQ(w.settings().getInt("foorPlayerPref"), 9);
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), 100000 - shop->floorPrices[8]);
}

// What the panel and the shop's button say about each track: affordable, short of coins, or
// at its last level, and what the next level will look like.
TEST_F(Upgrades, ThePanelShowsWhatCanBeBoughtWhatCannotAndWhatTheNextLevelBrings) {
    const Color grey{0.62f, 0.6f, 0.68f, 1}, white{1, 1, 1, 1};
    struct Case {
        const char* name;
        int coins, floorLevel;
        bool dot, buyShown;
        Color buyLook;
        const char* price;
    };
    const Case cases[] = {
        {"no coins", 0, 0, false, true, grey, "120"},
        {"just enough for the floor", 120, 0, true, true, white, "120"},
        {"floor at its last level", 5000, 9, true, false, white, "MAX REACHED"},  // walls and items still affordable
    };
    for (const Case& c : cases) {
        // Written straight to the settings, past any purchase, so RefreshShop has to read both
        // values back to show them correctly.
        w.settings().setInt("totalCoinsValue", c.coins);
        w.settings().setInt("foorPlayerPref", c.floorLevel);
        shop->RefreshShop();
        ASSERT_TRUE(shop->affordableMark && shop->floorBuyBtn && shop->floorPreview);
        EXPECT_EQ(shop->affordableMark->visibleSelf(), c.dot) << c.name << ": the shop button's dot";
        EXPECT_EQ(shop->floorBuyBtn->object().visibleSelf(), c.buyShown) << c.name;
        EXPECT_EQ(shop->floorBuyBtn->object().get<Image>()->color, c.buyLook) << c.name;
        EXPECT_EQ(shop->floorPriceTxt->text, c.price) << c.name;
        EXPECT_FALSE(shop->floorPriceTxt->wrap) << "one line";
        // The preview is one level ahead but stays inside the list: level 0 shows picture 1, and
        // level 9 shows picture 9 again.
        const int next = std::min(c.floorLevel + 1, 9);
        EXPECT_EQ(shop->floorPreview->sprite, shop->floorThumbs[static_cast<size_t>(next)]) << c.name << ": the next floor";
    }
    EXPECT_EQ(shop->itemPreview->sprite, shop->itemThumbs[1]) << "the first piece of furniture";
    // If both pictures were the same, the check above could not tell the first piece from the
    // second.
    EXPECT_NE(shop->itemThumbs[1], shop->itemThumbs[2]);
}

TEST_F(Upgrades, TheShopButtonsDotComesWithCoinsAndGoesWhenTheyAreSpent) {
    shop->RefreshShop();
    EXPECT_FALSE(shop->affordableMark->visibleSelf());
    GameManager::Instance(w.engine()).AddCoins(shop->itemPrices[0]);
    shop->RefreshShop();
    EXPECT_TRUE(shop->affordableMark->visibleSelf());
    shop->BuyItemsUpgrade();
    EXPECT_FALSE(shop->affordableMark->visibleSelf()) << "nothing left to buy with";
}

TEST_F(Upgrades, TheItemsLevelShowsThatManyFurnitureItems) {
    w.settings().setInt("itemsPlayerPref", 3);
    shop->RefreshShop();
    for (size_t i = 0; i < shop->items.size(); ++i) EXPECT_EQ(shop->items[i]->visibleSelf(), i < 3) << i;
}

TEST_F(Upgrades, AShortPriceListStopsEarlyAndKeepsShowingItsLastPrice) {
    // Five prices allow four purchases, 10 + 20 + 30 + 40 = 100 coins, which end at level 4. The
    // fifth price is shown but not charged, so the last four of the eight presses change nothing.
    shop->wallPrices = {10, 20, 30, 40, 50};
    GameManager::Instance(w.engine()).AddCoins(1000);
    for (int i = 0; i < 8; ++i) shop->BuyWallUpgrade();
    EXPECT_EQ(w.settings().getInt("wallPlayerPref"), 4);
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), 1000 - 100);
    EXPECT_EQ(shop->wallPriceTxt->text, "50");
}

TEST_F(Upgrades, TheRewardedPanelPays200AndCloses) {
    w.engine().scenes().kept().live = true;
    // The controller is created by hand in the kept scene and switched to test ads, then given 1.5
    // seconds before a video is requested.
    w.engine().scenes().kept().create("AdsObject").add<AdsController>().isTestAds = true;
    w.runFor(1.5);
    shop->BuyItemsUpgrade();
    ASSERT_TRUE(w.shown("RewardedVideoPanel"));
    w.tap(w.object("WatchVideoButton"));
    // The steps before let the tap reach the network, and those after let the finished video pay
    // out and close the panel.
    w.step(2);
    w.network().watchToEnd();
    w.step(2);
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), 200);
    EXPECT_EQ(shop->mainUiCoinsValueTxt->text, "200");
    EXPECT_FALSE(w.shown("RewardedVideoPanel"));
}

TEST_F(Upgrades, VideoCoinsOnAFullPurseStopAtTheTopInsteadOfTurningNegative) {
    w.engine().scenes().kept().live = true;
    w.engine().scenes().kept().create("AdsObject").add<AdsController>().isTestAds = true;
    w.runFor(1.5);
    // Fifty below the top, a payment of 200 would pass the largest int by 150, so the sum has to
    // be capped before it is stored.
    w.settings().setInt("totalCoinsValue", INT32_MAX - 50);
    // Opened directly, because a purse this full would simply pay for an upgrade and the shop
    // would not offer a video.
    shop->RewardedPanel->setVisible(true);
    w.tap(w.object("WatchVideoButton"));
    w.step(2);
    w.network().watchToEnd();
    w.step(2);
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), INT32_MAX);
    EXPECT_EQ(shop->mainUiCoinsValueTxt->text, std::to_string(INT32_MAX));
}
