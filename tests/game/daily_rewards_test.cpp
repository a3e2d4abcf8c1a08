// The daily calendar driven as a player meets it: first start, coming back after hours and
// days, the end of the week, claims twice in one day, the video offer and a kill mid-claim.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "content/shop/DailyCalendar.h"
#include "engine/headless/TestWorld.h"
#include "engine/platform/Settings.h"
#include "game/shell/GameManager.h"
#include "game/shop/DailyRewardsInterface.h"
#include "tests/TempPath.h"
#include "tests/support/ChildProcess.h"

using namespace cs;
using std::chrono::hours;

namespace {

// Two days: one that pays 50 coins, and one with an amount of 0, which makes it a prize known only
// by its name.
std::vector<Reward> coinsAndSticker() { return {{"coins", 50, "daily/prize_coins_1.svg"}, {"Golden Sticker", 0, "daily/prize_chest.svg"}}; }

// One run of the game with the calendar over an empty shop.
struct CalendarRun {
    // Declared first and so destroyed last: the two references below are gone before the world
    // that owns what they point to.
    TestWorld w;
    Ref<DailyRewards> cal;
    Ref<DailyRewardsInterface> ui;

    // The before callback writes to the settings ahead of loadFixture, so the calendar finds those
    // values when it starts, just as it would find an older save.
    explicit CalendarRun(std::vector<Reward> prizes = content::weekOfPrizes(), TestWorld::Options o = {},
                         const std::function<void(SettingsStore&)>& before = {})
        : w(o) {
        if (before) before(w.settings());
        w.loadFixture([prizes](Scene& s) { content::addDailyRewards(s, prizes); });
        w.step(2);
        cal = DailyRewards::instance(w.engine());
        ui = cal->object().get<DailyRewardsInterface>();
    }
    // The player leaves the game in the background for a while and comes back.
    void comeBackAfter(hours h) {
        // The whole absence passes as one jump of the clock between pause and resume, without any
        // frames in between. The two steps afterwards let the calendar and its interface catch up
        // before anything is checked.
        w.engine().setPaused(true);
        w.clock().advance(h);
        w.engine().setPaused(false);
        w.step(2);
    }
    // Goes through the button as a player does, then runs one frame so that the interface shows
    // the result.
    void claim() {
        ui->buttonClaim->click();
        w.step();
    }
    int coins() { return GameManager::Instance(w.engine()).GetCoinsValue(); }
    bool canvasShown() { return ui->canvas->visibleInTree(); }
    bool claimShown() { return ui->buttonClaim->object().visibleInTree(); }
    std::string status() { return ui->textTimeDue->text; }
    // Days count from 1 and cells from 0, so state(7) reads cells()[6]; at() throws for a day that
    // has no cell.
    DailyRewardState state(int day) { return ui->cells().at(static_cast<size_t>(day - 1))->state; }
};

}  // namespace

// Walks the first visit from the offer through the claim to the closed calendar, checking the
// stored values as well as what is on screen.
TEST(DailyRewards, AFreshStartOffersDayOneAndAClaimStartsTheCountdown) {
    CalendarRun run;
    EXPECT_EQ(run.cal->availableReward, 1);
    EXPECT_TRUE(run.canvasShown()) << "it opens by itself when a prize waits";
    EXPECT_TRUE(run.claimShown());
    EXPECT_TRUE(run.ui->buttonClose->object().visibleInTree()) << "it can be closed before the claim";
    EXPECT_EQ(run.status(), "You can claim your reward!");
    EXPECT_EQ(run.state(1), DailyRewardState::UNCLAIMED_AVAILABLE);
    EXPECT_EQ(run.state(2), DailyRewardState::UNCLAIMED_UNAVAILABLE);

    run.claim();
    EXPECT_EQ(run.coins(), 25);
    EXPECT_EQ(run.w.settings().getInt("LastReward"), 1);
    // The coin balance is saved under this key, so it has to agree with coins() once the claim is
    // made.
    EXPECT_EQ(run.w.settings().getInt("MY_REWARD_KEY"), 25);
    EXPECT_TRUE(run.w.log().contains(" Reward [25 coins] Claimed!"));
    EXPECT_TRUE(run.ui->panelReward->visibleInTree());
    EXPECT_EQ(run.ui->textReward->text, "You got 25 coins!");
    // The full 24 hours are never seen here: the frame after the claim has already used a fraction
    // of a second, and the display drops fractions.
    EXPECT_EQ(run.status(), "Come back in 23:59:59 for your next reward");
    EXPECT_EQ(run.state(1), DailyRewardState::CLAIMED);
    EXPECT_FALSE(run.claimShown());
    EXPECT_TRUE(run.ui->buttonClose->object().visibleInTree());

    run.ui->buttonCloseReward->click();
    run.w.step();
    EXPECT_FALSE(run.ui->panelReward->visibleInTree());
    EXPECT_FALSE(run.canvasShown()) << "this calendar does not stay open once nothing waits";
}

// Less than 24 hours since the claim offers nothing, from 24 up to 48 hours offers the next day,
// and from 48 hours on the week starts again at day 1.
TEST(DailyRewards, TheTimeSinceTheLastClaimDecidesTheNextDay) {
    struct Case {
        int hoursLater;
        int offered;  // 0: nothing yet
        const char* line;
    };
    // The exact limits work here because the frames run since the claim add a little time: 24
    // hours later is just over a day, and 48 just over two.
    const Case cases[] = {
        {23, 0, " Last claim was 23 hours ago."},
        {24, 2, " Player can claim prize 2"},
        {30, 2, " Player can claim prize 2"},
        {47, 2, " Player can claim prize 2"},
        {48, 1, " Prize reset "},
        {50, 1, " Prize reset "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hoursLater);
        // A new world for each case keeps one claim from influencing the next.
        CalendarRun run;
        run.claim();
        run.comeBackAfter(hours(c.hoursLater));
        EXPECT_EQ(run.cal->availableReward, c.offered);
        EXPECT_TRUE(run.w.log().contains(c.line));
        EXPECT_EQ(run.claimShown(), c.offered > 0);
        if (c.offered == 0) {
            // With 23 hours gone, less than one hour is left, so the hours must read 00. Searching
            // backwards from position 0 tests only the beginning of the text.
            EXPECT_EQ(run.status().rfind("Come back in 00:", 0), 0u) << run.status();
        } else {
            EXPECT_EQ(run.state(c.offered), DailyRewardState::UNCLAIMED_AVAILABLE);
        }
    }
}

// Claims all seven prizes in a row and checks that the calendar wraps round instead of running
// past its last cell.
TEST(DailyRewards, TheLastDayIsFollowedByDayOneAgain) {
    CalendarRun run;
    for (int day = 1; day <= 7; ++day) {
        ASSERT_EQ(run.cal->availableReward, day);
        run.claim();
        // 25 hours is past the 24 needed for the next day and well short of the 48 that would
        // restart the week.
        run.comeBackAfter(hours(25));
    }
    // The seven prizes add up to 1100 coins.
    EXPECT_EQ(run.coins(), 25 + 50 + 75 + 100 + 150 + 200 + 500);
    EXPECT_EQ(run.cal->availableReward, 1);
    // A last reward of 0 means that no day of the running week is claimed, which is why day 7
    // loses its tick.
    EXPECT_EQ(run.cal->lastReward, 0);
    EXPECT_EQ(run.state(7), DailyRewardState::UNCLAIMED_UNAVAILABLE) << "a new week starts unticked";
    EXPECT_EQ(run.w.settings().getInt("MY_REWARD_KEY"), run.coins());
}

// A device clock set back counts like the same time forward: a day back offers the next day, two
// days back start the week again, and within a day nothing is offered.
TEST(DailyRewards, AClockSetBackCountsLikeTheSameTimeForward) {
    using std::chrono::minutes;
    struct Case {
        minutes back;
        int offered;       // 0: nothing yet
        const char* line;  // written when something is offered
    };
    // The cases sit one minute to either side of a limit because the frames since the claim ran
    // forward: setting the clock back exactly 24 hours would leave slightly less than a day
    // between the two moments.
    const Case cases[] = {
        {hours(5), 0, nullptr},
        {hours(24) - minutes(1), 0, nullptr},
        {hours(24) + minutes(1), 2, " Player can claim prize 2"},
        {hours(30), 2, " Player can claim prize 2"},
        {hours(48) - minutes(1), 2, " Player can claim prize 2"},
        {hours(48) + minutes(1), 1, " Prize reset "},
        {hours(24 * 365), 1, " Prize reset "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.back.count());
        CalendarRun run;
        run.claim();
        run.w.engine().setPaused(true);
        // A negative duration moves the clock back; pausing around it mirrors comeBackAfter.
        run.w.clock().advance(-c.back);
        run.w.engine().setPaused(false);
        run.w.step(2);
        EXPECT_EQ(run.cal->availableReward, c.offered);
        EXPECT_EQ(run.claimShown(), c.offered > 0);
        if (c.line) {
            EXPECT_TRUE(run.w.log().contains(c.line));
        }
        if (c.offered > 0) {
            run.claim();
            // Being offered is not enough: the claim must also go through although the clock now
            // stands before the previous claim.
            EXPECT_EQ(run.w.settings().getInt("LastReward"), c.offered) << "and it can be claimed";
        }
    }
}

TEST(DailyRewards, ASecondClaimInOnePeriodPaysNothingAndStoresNothing) {
    CalendarRun run;
    run.claim();
    std::string stored = run.w.settings().getString("LastRewardTime");
    run.comeBackAfter(hours(5));
    // The claim button is hidden five hours after a claim, so the calendar is called directly to
    // reach its own guard against a double claim.
    run.cal->ClaimPrize();
    EXPECT_TRUE(run.w.log().contains("Error! The player is trying to claim the same reward twice."));
    EXPECT_EQ(run.coins(), 25);
    // The stored moment must stay as it was, since a newer one would postpone the next prize.
    EXPECT_EQ(run.w.settings().getString("LastRewardTime"), stored);
    EXPECT_EQ(run.w.settings().getInt("LastReward"), 1);
    EXPECT_EQ(run.w.settings().getInt("MY_REWARD_KEY"), 25);
}

// Checks writing and reading of moments on fixed texts first, then on the moment that a real claim
// stores.
TEST(DailyRewards, TheStoredMomentReadsBackExactly) {
    using namespace std::chrono;
    // This second count is the moment written out in the first row below, 10:00 UTC on 5 January
    // 2026.
    const DateTime base = datetime::fromClock(system_clock::time_point{seconds{1767607200}});
    struct Case {
        DateTime t;
        int offset;
        const char* text;
    };
    // One tick is the seventh decimal of a second, so Ticks{1234567} prints as .1234567. The
    // offset is in minutes and shifts the written time: -330 turns 10:00 into 04:30 with -05:30
    // behind it. The year 2400 is given in ticks directly because a system clock that counts
    // nanoseconds in 64 bits ends in 2262.
    const Case cases[] = {
        {base, 0, "2026-01-05T10:00:00.0000000+00:00"},
        {base + Ticks{1234567}, 60, "2026-01-05T11:00:00.1234567+01:00"},
        {base + Ticks{9999999}, -330, "2026-01-05T04:30:00.9999999-05:30"},
        {datetime::fromClock(system_clock::time_point{seconds{951782400}}), 0, "2000-02-29T00:00:00.0000000+00:00"},
        // Every fourth century year is a leap year; the others are not (below).
        {DateTime{Ticks{13574563200LL * 10000000}}, 0, "2400-02-29T00:00:00.0000000+00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(datetime::format(c.t, c.offset), c.text);
        ASSERT_TRUE(datetime::parse(c.text));
        // The offset is taken out again on reading, so texts from different zones give back the
        // same moment.
        EXPECT_EQ(*datetime::parse(c.text), c.t) << c.text;
        EXPECT_EQ(*datetime::parse(datetime::format(c.t)), c.t) << "in the device's own zone";
    }
    // Each text breaks the format or the calendar in its own way: no fraction, 30 February, hour
    // 24, 29 February in 2100 and 1900, Z in place of an offset, or a letter among the decimals.
    for (const char* bad : {"", "yesterday", "2026-01-05T10:00:00+00:00", "2026-02-30T10:00:00.0000000+00:00",
                            "2026-01-05T24:00:00.0000000+00:00",
                            "2100-02-29T10:00:00.0000000+00:00", "1900-02-29T10:00:00.0000000+00:00", "2026-01-05T10:00:00.0000000Z", "2026-01-05T10:00:00.00000x0+00:00"})
        EXPECT_FALSE(datetime::parse(bad)) << bad;

    // The claim stores the calendar's own moment, and a restart reads that very moment back.
    CalendarRun run;
    // ClaimPrize is called without running a frame afterwards, so the calendar's now still holds
    // the moment of the claim when it is compared below.
    run.cal->ClaimPrize();
    DateTime claimed = run.cal->lastRewardTime;
    EXPECT_EQ(*datetime::parse(run.w.settings().getString("LastRewardTime")), claimed);
    EXPECT_EQ(claimed, run.cal->now) << "read back after the claim, to the tick";
}

TEST(DailyRewards, ADamagedStoredMomentStartsTheWeekAgainWithALogLine) {
    TestWorld::Options o;
    CalendarRun run(content::weekOfPrizes(), o);
    // The damage is done after the start, so the check has to be called by hand to meet it.
    run.w.settings().setString("LastRewardTime", "tuesday-ish");
    run.w.settings().setInt("LastReward", 4);
    run.cal->CheckRewards();
    EXPECT_EQ(run.cal->availableReward, 1);
    EXPECT_EQ(run.cal->lastReward, 0);
    bool logged = false;
    // The line must be logged as an error and quote the unreadable text.
    for (const LogLine& l : run.w.log().lines()) logged |= l.level == LogLevel::Error && l.text.find("tuesday-ish") != std::string::npos;
    EXPECT_FALSE(run.w.settings().hasKey("LastRewardTime")) << "and repaired";
    EXPECT_TRUE(logged);
}

// The calendar's stored values come from the save: each is checked when read and repaired in
// the save, so a bad one costs the player at most a restart of the week, never a prize at every
// start or a calendar that can no longer be claimed.
TEST(DailyRewards, StoredClockValuesAreCheckedAndRepairedWhenRead) {
    using namespace std::chrono;
    struct Case {
        const char* what;
        int debugTime;   // stored "DebugTime"
        int lastReward;  // stored "LastReward", with a claim 30 hours ago
        int debugAfter, lastAfter;  // what the save holds afterwards
        int available;
    };
    // Offsets of the debug clock are limited to this many hours in both directions.
    const int most = DailyRewards::kMaxDebugHours;
    // The claim lies 30 hours back, so a sound last day of 3 offers day 4. An extreme offset is
    // cut to the limit, which puts the claim more than two days away and offers day 1, while the
    // stored day stays 3 until something is claimed. A day past the week is cut to 7, after which
    // day 1 follows; a negative one becomes 0.
    const Case cases[] = {
        {"sound values", 0, 3, 0, 3, 4},
        {"the largest offset", 2147483647, 3, most, 3, 1},
        {"the most negative offset", -2147483647 - 1, 3, -most, 3, 1},
        {"a day past the week", 0, 2147483647, 0, 7, 1},
        {"a negative day", 0, -5, 0, 0, 1},
    };
    for (const Case& c : cases) {
        auto before = [&c](SettingsStore& s) {
            s.setInt("DebugTime", c.debugTime);
            s.setInt("LastReward", c.lastReward);
        };
        // A throwaway run that only tells which moment a fresh world starts at, so that the claim
        // can be dated 30 hours before it.
        CalendarRun probe(content::weekOfPrizes(), {}, [](SettingsStore&) {});
        const DateTime claimAt = probe.cal->now - hours(30);
        // The bad values and the claim are in the save before the calendar first reads it.
        CalendarRun run(content::weekOfPrizes(), {}, [&](SettingsStore& s) {
            before(s);
            s.setString("LastRewardTime", datetime::format(claimAt));
        });
        EXPECT_EQ(run.w.settings().getInt("DebugTime"), c.debugAfter) << c.what;
        EXPECT_EQ(run.w.settings().getInt("LastReward"), c.lastAfter) << c.what;
        EXPECT_EQ(run.cal->availableReward, c.available) << c.what;
        if (c.available > 0) {
            run.claim();
            // The claim's moment includes the debug offset, so even at the limit it must still be
            // a date that can be written and parsed.
            std::optional<DateTime> stored = datetime::parse(run.w.settings().getString("LastRewardTime"));
            ASSERT_TRUE(stored) << c.what << ": the claim's moment reads back";
            // This start takes over what the claim left in the save. before() writes the bad
            // values first and the later lines replace them, so the repaired ones are what the
            // calendar reads.
            CalendarRun restarted(content::weekOfPrizes(), {}, [&](SettingsStore& s) {
                before(s);
                s.setString("LastRewardTime", datetime::format(*stored));
                s.setInt("DebugTime", run.w.settings().getInt("DebugTime"));
                s.setInt("LastReward", run.w.settings().getInt("LastReward"));
            });
            // The clock of a new world begins anew, close to the stored claim, and within a day of
            // a claim nothing is offered.
            EXPECT_EQ(restarted.cal->availableReward, 0) << c.what << ": nothing more to claim on the next start";
        }
    }
}

// Counts log lines over several checks: clearing the bad value at the first one is what keeps the
// message from coming back.
TEST(DailyRewards, AnUnreadableLastClaimIsClearedOnceNotLoggedAtEveryVisit) {
    CalendarRun run(content::weekOfPrizes(), {}, [](SettingsStore& s) {
        // Five digits for the year make the text unreadable, and the escape character at its end
        // shows whether stored text reaches the log unfiltered.
        s.setString("LastRewardTime", "99999-01-01T00:00:00.0000000+00:00\x1b[31m");
        s.setInt("LastReward", 4);
    });
    EXPECT_EQ(run.cal->availableReward, 1);
    EXPECT_FALSE(run.w.settings().hasKey("LastRewardTime")) << "the damaged moment is gone from the save";
    EXPECT_EQ(run.w.settings().getInt("LastReward"), 0);
    // The start has already checked once; these three further checks must find nothing left to
    // complain about.
    for (int visit = 0; visit < 3; ++visit) run.cal->CheckRewards();
    int said = 0;
    for (const LogLine& l : run.w.log().lines())
        if (l.text.find("is not a moment") != std::string::npos) {
            ++said;
            EXPECT_EQ(l.text.find('\x1b'), std::string::npos) << "no raw control characters in the log";
        }
    EXPECT_EQ(said, 1);
}

TEST(DailyRewards, TheDebugPanelsClockStaysWithinItsBound) {
    CalendarRun run(content::weekOfPrizes(), {}, [](SettingsStore& s) {
        s.setInt("DailyRewardsDebug", 1);
        // Starts 30 hours below the limit: the first day's advance still fits and leaves 6 hours,
        // the second would go past it, and the clock must stay at the limit from then on.
        s.setInt("DebugTime", DailyRewards::kMaxDebugHours - 30);
    });
    for (int i = 0; i < 5; ++i) run.ui->buttonAdvanceDay->click();
    EXPECT_EQ(run.cal->debugTime, std::chrono::hours(DailyRewards::kMaxDebugHours));
    run.claim();
    EXPECT_EQ(run.w.settings().getInt("DebugTime"), DailyRewards::kMaxDebugHours);
    EXPECT_TRUE(datetime::parse(run.w.settings().getString("LastRewardTime"))) << "a moment it can read back";
}

// The display cuts off fractions of a second and never rounds up: one tick short of 24 hours is
// 23:59:59, and 999 milliseconds are 00:00:00.
TEST(DailyRewards, TheCountdownShowsHoursMinutesAndSeconds) {
    using namespace std::chrono;
    struct Case {
        TimeSpan left;
        const char* text;
    };
    const Case cases[] = {
        {seconds(0), "00:00:00"},
        {seconds(3661), "01:01:01"},
        {hours(24) - Ticks{1}, "23:59:59"},
        {milliseconds(999), "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(DailyRewards::GetFormattedTime(c.left), c.text);

    CalendarRun run;
    run.claim();
    run.comeBackAfter(hours(20));
    // Four hours less 61 seconds is 03:58:59, and the extra frames take it just under that, to
    // 03:58:58.
    run.w.runFor(61);
    // 24 h less 20 h, less the minute and the few frames spent since the claim.
    EXPECT_EQ(run.status(), "Come back in 03:58:58 for your next reward");
}

// The day without coins must still count as claimed, or the calendar could not move past it.
TEST(DailyRewards, APrizeWithoutCoinsIsShownByNameAndPaysNothing) {
    CalendarRun run(coinsAndSticker());
    run.claim();
    EXPECT_EQ(run.ui->textReward->text, "You got 50 coins!");
    EXPECT_EQ(run.coins(), 50);
    EXPECT_EQ(run.ui->imageReward->sprite.path, "daily/prize_coins_1.svg");
    run.ui->buttonCloseReward->click();
    run.comeBackAfter(hours(24));
    ASSERT_EQ(run.cal->availableReward, 2);
    run.claim();
    EXPECT_EQ(run.ui->textReward->text, "You got Golden Sticker!");
    EXPECT_EQ(run.ui->imageReward->sprite.path, "daily/prize_chest.svg");
    // The balance and its stored copy keep the 50 coins of day one, while the last reward moves on
    // to 2.
    EXPECT_EQ(run.coins(), 50);
    EXPECT_EQ(run.w.settings().getInt("MY_REWARD_KEY"), 50);
    EXPECT_EQ(run.w.settings().getInt("LastReward"), 2);
    EXPECT_EQ(run.ui->cells()[1]->textReward->text, "Golden Sticker");
}

TEST(DailyRewards, TheDebugPanelShowsOnlyWithItsSwitchAndMovesTheClock) {
    CalendarRun plain;
    EXPECT_FALSE(plain.ui->panelDebug->visibleInTree()) << "off by default";

    CalendarRun run(content::weekOfPrizes(), {}, [](SettingsStore& s) { s.setInt("DailyRewardsDebug", 1); });
    EXPECT_TRUE(run.ui->panelDebug->visibleInTree());
    run.claim();
    // Each click moves the debug clock by one hour and the calendar checks again within the click,
    // so no frame is needed before the next line.
    for (int i = 0; i < 24; ++i) run.ui->buttonAdvanceHour->click();
    EXPECT_EQ(run.cal->availableReward, 2) << "24 hours on the debug clock make day 2 claimable";
    run.claim();
    // The offset is read from the save after the claim, where the 24 clicks have to have arrived.
    EXPECT_EQ(run.w.settings().getInt("DebugTime"), 24);
    run.ui->buttonAdvanceDay->click();
    EXPECT_EQ(run.cal->availableReward, 3);
    // Resetting forgets the last claim, which makes day 1 available again whatever the debug clock
    // had reached.
    run.ui->buttonReset->click();
    run.ui->UpdateUI();
    EXPECT_EQ(run.cal->availableReward, 1);
    EXPECT_FALSE(run.w.settings().hasKey("LastRewardTime"));
}

// Payment and record must reach the save together. A child process is ended between the two, and
// later starts on the same file show what was kept.
TEST(DailyRewards, AKillBetweenPayingAndRecordingNeitherPaysNorLosesThePrize) {
    // The process id keeps test processes running side by side from sharing one file.
    std::string file = cs::testing::tempPath("cs_daily_kill_" + std::to_string(getpid()) + ".db").string();
    std::filesystem::remove(file);
    TestWorld::Options o;
    o.settingsFile = file;
    // _exit ends the whole process without destructors or any orderly closing, so it has to happen
    // in a child and not in the test runner.
    cs::testing::ChildEnd end = cs::testing::runInChild([&] {
        CalendarRun run(content::weekOfPrizes(), o);
        // Stops the game right after the prize handler has paid, before the claim is written.
        run.cal->onClaimPrize.subscribe([](int) { _exit(9); });
        run.claim();
        return 0;
    });
    ASSERT_TRUE(end.exited);
    // Code 9 proves that the handler was reached; 0 would mean that the claim ran through to the
    // end.
    ASSERT_EQ(end.code, 9);
    {
        // The inner block destroys this world before the next one opens the same file.
        CalendarRun after(content::weekOfPrizes(), o);
        // The coins were paid in the child's memory, but without the claim's record they must not
        // appear in the save.
        EXPECT_EQ(after.coins(), 0);
        EXPECT_EQ(after.cal->availableReward, 1) << "the prize is still there";
        after.claim();
        EXPECT_EQ(after.coins(), 25);
    }
    CalendarRun again(content::weekOfPrizes(), o);
    EXPECT_EQ(again.coins(), 25);
    EXPECT_EQ(again.cal->availableReward, 0) << "paid once, recorded once";
    std::filesystem::remove(file);
}

// Fourteen days do not fit in the window at once, so the calendar has to scroll by itself to the
// day on offer.
TEST(DailyRewards, ALongerCalendarScrollsTodaysDayIntoView) {
    std::vector<Reward> fortnight;
    for (int d = 1; d <= 14; ++d) fortnight.push_back({"coins", 10 * d, "daily/prize_coins_1.svg"});
    // The moment at which a fresh world's clock starts; 25 hours earlier with a last day of 9
    // gives day 10.
    const DateTime start = datetime::fromClock(std::chrono::system_clock::time_point{std::chrono::seconds{1767607200}});
    CalendarRun run(fortnight, {}, [&](SettingsStore& s) {
        s.setInt("LastReward", 9);
        s.setString("LastRewardTime", datetime::format(start - hours(25)));
    });
    ASSERT_EQ(run.cal->availableReward, 10);
    run.w.step(2);
    Object& today = run.ui->cells()[9]->object();
    Object& view = run.ui->scrollRect->object();
    // Half the height in world units, since the window and the cell may be scaled differently. The
    // cell's top and bottom edges are then compared with the window's, with a small allowance for
    // float rounding.
    float half = view.rectSize().y / 2 * view.worldScale().y;
    float cellHalf = today.rectSize().y / 2 * today.worldScale().y;
    // Position 1 is the top of the list.
    EXPECT_LT(run.ui->scrollRect->verticalNormalizedPosition(), 1.f) << "scrolled down from the first week";
    EXPECT_LE(today.position().y + cellHalf, view.position().y + half + 1e-3f) << "today's cell is inside the window";
    EXPECT_GE(today.position().y - cellHalf, view.position().y - half - 1e-3f);
}
