/*
 * Works out from the stored time and day of the last claim which prize is open, and pays it
 * through an event. CheckRewards turns the save into availableReward, where 0 means nothing to
 * claim; it runs at start, on pause changes and after a claim attempt. ClaimPrize raises
 * onClaimPrize, then records the claim. IntegrationDailyRewards listens to that event and adds the
 * amount to a stored total. Claims are timed by now plus debugTime, so onStart sets both before
 * its first check.
 */
#include "game/shop/DailyRewards.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace cs {

namespace {
constexpr TimeSpan kDay = std::chrono::hours(24);
}  // namespace

void DailyRewards::onStart() {
    InitializeDate();
    debugTime = std::chrono::hours(engine().settings().getIntWithin(kDebugTimeKey, 0, -kMaxDebugHours, kMaxDebugHours));
    CheckRewards();
    onInitialize.raise(false, "");
}

void DailyRewards::onPause(bool paused) {
    // The base class refreshes now on resuming, so it has to run before the check that measures
    // from it.
    DailyRewardsCore::onPause(paused);
    CheckRewards();
}

void DailyRewards::CheckRewards() {
    std::string text = engine().settings().getString(kLastRewardTimeKey, "");
    // A day beyond the calendar's last (a calendar without prizes knows no last day).
    const int lastDay = rewards.empty() ? INT32_MAX - 1 : static_cast<int>(rewards.size());
    // The upper bound without prizes is INT32_MAX - 1, which leaves room for the lastReward + 1
    // further down.
    lastReward = engine().settings().getIntWithin(kLastRewardKey, 0, 0, lastDay);
    if (text.empty()) {
        availableReward = 1;
        return;
    }
    std::optional<DateTime> last = datetime::parse(text);
    if (!last) {
        // A damaged moment cannot be trusted either way: the calendar starts over at day 1, and
        // the save says so from now on, as if never claimed.
        engine().log().error("Daily reward: the stored last claim \"" + shownSafely(text) +
                       "\" is not a moment; it is cleared and the calendar starts at day 1");
        // One transaction covers both changes, so a stop between them cannot leave the save half
        // reset.
        auto tx = engine().settings().transaction();
        engine().settings().deleteKey(kLastRewardTimeKey);
        engine().settings().setInt(kLastRewardKey, 0);
        tx.commit();
        lastRewardTime = datetime::minimum();
        availableReward = 1;
        lastReward = 0;
        return;
    }
    lastRewardTime = *last;
    double elapsed = datetime::totalHours((now + debugTime) - lastRewardTime);
    engine().log().info(" Last claim was " + std::to_string(static_cast<long long>(elapsed)) + " hours ago.");
    // Counts whole 24-hour periods: 23 hours give 0 and no prize, 30 give 1 and the next day's
    // prize, 50 give 2 and a restart. With fabs, a last claim that lies ahead of the clock counts
    // by its distance.
    long long days = static_cast<long long>(std::fabs(elapsed) / 24);
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1) {
        // After the last day the list wraps: with 7 prizes and lastReward 7, day 1 opens again.
        if (lastReward == static_cast<int32_t>(rewards.size())) {
            availableReward = 1;
            lastReward = 0;
            return;
        }
        availableReward = lastReward + 1;
        engine().log().info(" Player can claim prize " + std::to_string(availableReward));
    } else {
        // Only the fields change here; the stored day stays until the next claim overwrites it.
        availableReward = 1;
        lastReward = 0;
        engine().log().info(" Prize reset ");
    }
}

void DailyRewards::ClaimPrize() {
    if (availableReward >= 1) {
        // The payment (made by the handlers) and the record of the claim are stored together:
        // a stop between them can neither pay twice nor lose the prize.
        auto tx = engine().settings().transaction();
        onClaimPrize.raise(availableReward);
        const Reward& r = GetReward(availableReward);
        engine().log().info(" Reward [" + std::to_string(r.reward) + " " + r.unit + "] Claimed!");
        engine().settings().setInt(kLastRewardKey, availableReward);
        engine().settings().setString(kLastRewardTimeKey, datetime::format(now + debugTime));
        // The offset is stored in whole hours, so 90 minutes are read back as 1 hour.
        engine().settings().setInt(kDebugTimeKey, static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(debugTime).count()));
        tx.commit();
    } else {
        engine().log().error("Error! The player is trying to claim the same reward twice.");
    }
    // Reads the new record back, which sets availableReward to 0 after a successful claim and so
    // closes the prize.
    CheckRewards();
}

const Reward& DailyRewards::GetReward(int day) const {
    // Being static, the empty prize outlives the call, so the returned reference stays valid; its
    // amount of 0 adds nothing to a total.
    static const Reward kNone{};
    if (day < 1 || day > static_cast<int>(rewards.size())) {
        engine().log().error("Daily reward: there is no prize for day " + std::to_string(day));
        return kNone;
    }
    return rewards[static_cast<size_t>(day - 1)];
}

// Time left until 24 hours after the last claim: 4 hours if it was 20 hours ago, -6 hours if it
// was 30.
TimeSpan DailyRewards::GetTimeDifference() const { return (lastRewardTime - now) - debugTime + kDay; }

void DailyRewards::Reset() {
    // Clears the save only; lastReward and availableReward keep their values until the next
    // CheckRewards.
    engine().settings().deleteKey(kLastRewardKey);
    engine().settings().deleteKey(kLastRewardTimeKey);
    engine().settings().deleteKey(kDebugTimeKey);
}

void DailyRewards::ShiftDebugTime(TimeSpan by) {
    const TimeSpan most = std::chrono::hours(kMaxDebugHours);
    debugTime = std::clamp(debugTime + by, -most, most);
}

void IntegrationDailyRewards::onEnable() {
    DailyRewards* calendar = DailyRewards::instance(engine());
    subscribed_ = calendar;
    Ref<IntegrationDailyRewards> self(this);
    subscription_ = calendar->onClaimPrize.subscribe([self](int day) {
        if (self) self->OnClaimPrizeDailyRewards(day);
    });
}

void IntegrationDailyRewards::onDisable() {
    if (subscribed_) subscribed_->onClaimPrize.unsubscribe(subscription_);
    subscribed_ = nullptr;
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    if (!subscribed_) return;
    const Reward& p = subscribed_->GetReward(day);
    engine().log().info(p.unit);
    engine().log().info(std::to_string(p.reward));
    // Summed in 64 bits so that a total near either end of the int range is capped below instead
    // of overflowing.
    long long total = static_cast<long long>(engine().settings().getInt(kTotalKey, 0)) + p.reward;
    engine().settings().setInt(kTotalKey, static_cast<int>(std::min<long long>(std::max<long long>(total, INT32_MIN), INT32_MAX)));
    // Every write is committed as it is made; inside a claim it goes with the claim.
}

}  // namespace cs
