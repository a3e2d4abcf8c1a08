// The daily calendar in the real shop front: it opens by itself, a tap claims, a later start
// offers the next day, the video pays only when watched, and the calendar survives a revisit.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameWorld.h"
#include "engine/platform/Settings.h"
#include "game/shell/GameManager.h"
#include "game/ads/RewardedVideoAdCaller.h"
#include "game/shop/DailyRewardsInterface.h"
#include "sdk/toast/Toast.h"
#include "tests/TempPath.h"

using namespace cs;
using cs::testing::GameWorld;
using std::chrono::hours;

namespace {

// One start of the game at the shop front on a settings file, the ad service running.
struct ShopStart {
    GameWorld w;
    explicit ShopStart(const std::string& file, hours later = hours(0)) : w(options(file), true) {
        w.clock().advance(later);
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
    int coins() { return GameManager::Instance().GetCoinsValue(); }
    DailyRewards& calendar() { return *DailyRewards::instance(); }
};

struct DailyShopFront : ::testing::Test {
    std::string file = cs::testing::tempPath("cs_daily_front_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".db").string();
    void SetUp() override { std::filesystem::remove(file); }
    void TearDown() override { std::filesystem::remove(file); }
};

}  // namespace

TEST_F(DailyShopFront, AFreshStartClaimsDayOneAndADayLaterDayTwo) {
    {
        ShopStart first(file);
        ASSERT_TRUE(first.w.shown("DailyRewardCanvas")) << "the calendar opens by itself";
        EXPECT_TRUE(first.w.shown("PrizeDot"));
        first.w.tap(first.w.object("ClaimButton"));
        first.w.step(2);
        EXPECT_EQ(first.coins(), 25);
        EXPECT_EQ(first.w.object("Coins").findDeep("Value")->get<Text>()->text, "25") << "the shop shows the new balance";
        ASSERT_TRUE(first.w.shown("RewardPanel"));
        first.w.tap(first.w.object("CollectButton"));
        first.w.step(2);
        EXPECT_FALSE(first.w.shown("DailyRewardCanvas"));
        EXPECT_FALSE(first.w.shown("PrizeDot"));
    }
    {
        ShopStart sameDay(file, hours(3));
        EXPECT_FALSE(sameDay.w.shown("DailyRewardCanvas")) << "nothing to claim: it stays closed";
        sameDay.w.tap(sameDay.w.object("DailyRewardButton"));
        sameDay.w.step(2);
        EXPECT_TRUE(sameDay.w.shown("DailyRewardCanvas"));
        EXPECT_FALSE(sameDay.w.shown("ClaimButton"));
        EXPECT_TRUE(sameDay.w.shown("CloseCalendar"));
    }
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
    run.w.platform().networkUp = false;
    ASSERT_TRUE(run.w.shown("CalendarVideoButton"));
    run.w.tap(run.w.object("CalendarVideoButton"));
    run.w.step();
    EXPECT_EQ(toast::showing(), ToastMessage::kNoNetwork) << "offline: the player is told at once";
    EXPECT_FALSE(run.w.network().showing());
    EXPECT_EQ(run.coins(), before);
}

TEST_F(DailyShopFront, TheCalendarStaysThroughAVisitElsewhereAndTheButtonStillOpensIt) {
    ShopStart run(file);
    Ref<DailyRewards> kept = &run.calendar();
    run.w.tap(run.w.object("ClaimButton"));
    run.w.step(2);
    run.w.tap(run.w.object("CollectButton"));
    run.w.engine().scenes().load("ModeSelection");
    run.w.runFor(1);
    run.w.engine().scenes().load("MainMenu");
    run.w.runFor(1);
    ASSERT_TRUE(kept) << "the calendar survives scene loads";
    EXPECT_EQ(&run.calendar(), kept.get()) << "the newcomer left";
    run.w.tap(run.w.object("DailyRewardButton"));
    run.w.step(2);
    EXPECT_TRUE(kept->object().get<DailyRewardsInterface>()->canvas->visibleInTree());
    EXPECT_EQ(run.coins(), 25);
}
