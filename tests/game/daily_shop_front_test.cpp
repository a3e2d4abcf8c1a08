// The daily calendar in the real shop front: it opens by itself, a tap claims, a later start
// offers the next day, the video pays only when watched, and the calendar survives a revisit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "GameWorld.h"
#include "engine/platform/Settings.h"
#include "game/shell/GameManager.h"
#include "game/ads/RewardedVideoAdCaller.h"
#include "engine/headless/LayoutCheck.h"
#include "engine/ui/UiHitTest.h"
#include "game/shop/DailyRewardsInterface.h"
#include "game/shop/MainMenu.h"
#include "sdk/toast/Toast.h"
#include "tests/TempPath.h"

using namespace cs;
using cs::testing::GameWorld;
using std::chrono::hours;

namespace {

// One start of the game at the shop front on a settings file, the ad service running.
struct ShopStart {
    GameWorld w;
    // The clock is moved before the menu loads, so the calendar already starts at the later time.
    // The delay counts from the start time of a fresh world, not from an earlier ShopStart on the
    // same file.
    explicit ShopStart(const std::string& file, hours later = hours(0)) : w(options(file), true) {
        w.clock().advance(later);
        // The ad controller goes into the kept scene, which scene loads leave alone, and must be
        // there before the menu is loaded.
        Scene& keep = w.engine().scenes().kept();
        keep.live = true;
        keep.create("AdsObject").add<AdsController>().isTestAds = true;
        w.load("MainMenu");
        w.runFor(1.5);
    }
    static TestWorld::Options options(const std::string& file) {
        TestWorld::Options o;
        o.settingsFile = file;
        return o;
    }
    int coins() { return GameManager::Instance(w.engine()).GetCoinsValue(); }
    DailyRewards& calendar() { return *DailyRewards::instance(w.engine()); }
};

struct DailyShopFront : ::testing::Test {
    // The test's own name is part of the file name, so tests running at the same time do not share
    // a save.
    std::string file = cs::testing::tempPath("cs_daily_front_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".db").string();
    // Removing the file before the test as well clears what an aborted run may have left.
    void SetUp() override { std::filesystem::remove(file); }
    void TearDown() override { std::filesystem::remove(file); }
};

}  // namespace

TEST_F(DailyShopFront, AFreshStartClaimsDayOneAndADayLaterDayTwo) {
    {
        // Each start lives in its own block so that its world is gone before the next one opens
        // the file.
        ShopStart first(file);
        ASSERT_TRUE(first.w.shown("DailyRewardCanvas")) << "the calendar opens by itself";
        EXPECT_TRUE(first.w.shown("PrizeDot"));
        first.w.tap(first.w.object("ClaimButton"));
        first.w.step(2);
        // The stored coins and the number on screen differ on purpose here: 25 are saved at once,
        // while the text stays at 0 until the coins land.
        EXPECT_EQ(first.coins(), 25) << "stored with the claim";
        Text& balance = *first.w.object("Coins").findDeep("Value")->get<Text>();
        EXPECT_EQ(balance.text, "0") << "the balance shows the prize when its coins arrive";
        ASSERT_TRUE(first.w.shown("RewardPanel"));
        first.w.tap(first.w.object("CollectButton"));
        first.w.step(2);
        EXPECT_FALSE(first.w.shown("DailyRewardCanvas"));
        EXPECT_FALSE(first.w.shown("PrizeDot"));
        // The coins fly from the prize to the balance, which counts them in as they land.
        EXPECT_TRUE(first.w.shown("FlyingCoin"));
        EXPECT_EQ(balance.text, "0");
        first.w.runFor(1.5);
        // The flying coins are removed and not merely hidden, so looking one up finds nothing.
        EXPECT_FALSE(first.w.find("FlyingCoin"));
        EXPECT_EQ(balance.text, "25") << "the shop shows the new balance";
    }
    {
        // Three hours after the claim is too early for a prize, but the button must still open the
        // calendar, then without a claim button.
        ShopStart sameDay(file, hours(3));
        EXPECT_FALSE(sameDay.w.shown("DailyRewardCanvas")) << "nothing to claim: it stays closed";
        sameDay.w.tap(sameDay.w.object("DailyRewardButton"));
        sameDay.w.step(2);
        EXPECT_TRUE(sameDay.w.shown("DailyRewardCanvas"));
        EXPECT_FALSE(sameDay.w.shown("ClaimButton"));
        EXPECT_TRUE(sameDay.w.shown("CloseCalendar"));
    }
    // 25 hours after the first start lies between one and two days after the claim, so day 2
    // follows.
    ShopStart nextDay(file, hours(25));
    ASSERT_TRUE(nextDay.w.shown("DailyRewardCanvas"));
    EXPECT_EQ(nextDay.calendar().availableReward, 2);
    nextDay.w.tap(nextDay.w.object("ClaimButton"));
    nextDay.w.step(2);
    EXPECT_EQ(nextDay.coins(), 25 + 50);
}

TEST_F(DailyShopFront, TheVideoPaysTwoHundredOnlyWhenWatchedToTheEnd) {
    ShopStart run(file);
    run.w.runFor(2);  // the rewarded video loads
    // The video is first closed early, which must pay nothing, and then watched to the end.
    // Comparing with the balance just before each round keeps the two apart.
    for (bool toTheEnd : {false, true}) {
        int before = run.coins();
        run.w.object("CalendarVideoButton").get<Button>()->click();
        run.w.step(2);
        ASSERT_TRUE(run.w.network().showing());
        if (toTheEnd) run.w.network().watchToEnd();
        run.w.network().closeShowingAd();
        run.w.step(2);
        EXPECT_EQ(run.coins(), before + (toTheEnd ? DailyRewardsInterface::kVideoCoins : 0)) << toTheEnd;
        run.w.runFor(2);  // the next video loads
    }
    int before = run.coins();
    // With the network down the button stays visible, and a tap must answer with a message instead
    // of a video, leaving the balance alone.
    run.w.platform().networkUp = false;
    ASSERT_TRUE(run.w.shown("CalendarVideoButton"));
    run.w.tap(run.w.object("CalendarVideoButton"));
    run.w.step();
    EXPECT_EQ(toast::showing(run.w.engine()), ToastMessage::kNoNetwork) << "offline: the player is told at once";
    EXPECT_FALSE(run.w.network().showing());
    EXPECT_EQ(run.coins(), before);
}

TEST_F(DailyShopFront, TheCalendarStaysThroughAVisitElsewhereAndTheButtonStillOpensIt) {
    ShopStart run(file);
    // The reference turns empty if the calendar is destroyed, so it can tell the original from a
    // replacement after the scene changes.
    Ref<DailyRewards> kept = &run.calendar();
    run.w.tap(run.w.object("ClaimButton"));
    run.w.step(2);
    run.w.tap(run.w.object("CollectButton"));
    run.w.engine().scenes().load("ModeSelection");
    run.w.runFor(1);
    run.w.engine().scenes().load("MainMenu");
    run.w.runFor(1);
    ASSERT_TRUE(kept) << "the calendar survives scene loads";
    // Loading the menu again builds a second calendar; the first has to remain the instance, as it
    // holds the running state.
    EXPECT_EQ(&run.calendar(), kept.get()) << "the newcomer left";
    run.w.tap(run.w.object("DailyRewardButton"));
    run.w.step(2);
    EXPECT_TRUE(kept->object().get<DailyRewardsInterface>()->canvas->visibleInTree());
    // Still only the one prize: returning to the menu must not pay again.
    EXPECT_EQ(run.coins(), 25);
}

// The shop's clock waits while the calendar covers it: the first customer neither walks up nor
// leaves sad behind it, and comes to the desk once the calendar is closed, before any claim.
TEST_F(DailyShopFront, TheFirstCustomerWaitsWhileTheCalendarIsOpenAndComesWhenItCloses) {
    ShopStart run(file);
    ASSERT_TRUE(run.w.shown("DailyRewardCanvas"));
    MainMenu* menu = findFirst<MainMenu>(run.w.engine());
    ASSERT_TRUE(menu && menu->CurrentCustomer);
    Ref<Customer> c = menu->CurrentCustomer;
    // The starting place is remembered, so that after 20 seconds behind the calendar even a small
    // step would show.
    const float x = c->object().position().x;
    run.w.runFor(20);
    ASSERT_TRUE(c) << "nobody walked off behind the calendar";
    EXPECT_FLOAT_EQ(c->object().position().x, x);
    EXPECT_FALSE(c->bubbleDialogue->visibleSelf());

    ASSERT_TRUE(run.w.shown("CloseCalendar")) << "the calendar can be closed before claiming";
    run.w.tap(run.w.object("CloseCalendar"));
    run.w.step();
    EXPECT_FALSE(run.w.shown("DailyRewardCanvas"));
    // Once the calendar is closed, this is time enough for the walk to the desk, after which the
    // speech bubble appears.
    run.w.runFor(4.2);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->object().position().x, menu->customerInPos->position().x, 1e-3) << "at the desk";
    EXPECT_TRUE(c->bubbleDialogue->visibleSelf());
    // Closing without claiming must not use up the prize.
    EXPECT_TRUE(run.w.shown("PrizeDot")) << "the prize still waits";
}

// The claim's confetti is drawn in front of the calendar it celebrates, and plays on the claim.
TEST_F(DailyShopFront, TheClaimsConfettiIsDrawnInFrontOfTheCalendar) {
    ShopStart run(file);
    DailyRewardsInterface* ui = findFirst<DailyRewardsInterface>(run.w.engine());
    ASSERT_TRUE(ui && ui->confetti);
    std::vector<Object*> order = canvasesInDrawOrder(run.w.engine());
    // Climbs from an object to the nearest ancestor that is a canvas and returns its place in the
    // drawing order, or the size of the list when there is none. A higher place is drawn later and
    // so lies in front.
    auto drawnAt = [&](Object& o) {
        for (Object* p = &o; p; p = p->parent())
            for (size_t i = 0; i < order.size(); ++i)
                if (order[i] == p) return i;
        return order.size();
    };
    // Equal places mean that both share one canvas, and then only the order inside the tree
    // decides, which is checked next.
    EXPECT_GE(drawnAt(ui->confetti->object()), drawnAt(*ui->canvas)) << "on the calendar's canvas or one above it";
    // Inside one canvas, later in the tree is drawn later.
    std::vector<const Object*> walk;
    // Lists each parent before its children, in child order. The lambda receives itself as an
    // argument because it cannot call itself by name.
    auto visit = [&](auto&& self, const Object& o) -> void {
        walk.push_back(&o);
        for (const auto& child : o.children()) self(self, *child);
    };
    visit(visit, *ui->canvas);
    auto at = [&](const Object* o) { return std::find(walk.begin(), walk.end(), o) - walk.begin(); };
    // The confetti has to come after both the calendar's card and the card of the reward panel
    // that opens on the claim.
    for (const Object* card : {ui->canvas->findDeep("Card"), ui->panelReward->findDeep("Card")}) {
        ASSERT_TRUE(card);
        EXPECT_GT(at(&ui->confetti->object()), at(card)) << objectPath(*card);
    }
    run.w.tap(run.w.object("ClaimButton"));
    run.w.step();
    EXPECT_TRUE(ui->confetti->isPlaying());
}
