#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/PerEngine.h"
#include "game/shop/DateTime.h"
#include "game/shop/GameEvent.h"

namespace cs {

// One day's prize of the calendar.
struct Reward {
    std::string unit;    // shown after the amount; for a prize without coins, its name
    int32_t reward = 0;  // 1 or more is paid as coins
    Sprite sprite;
};

// The calendar's clock and the one-calendar rule, for any calendar class T.
template <class T>
class DailyRewardsCore : public Component {
public:
    bool isSingleton = true;
    DateTime now{};
    GameEvent<bool, const std::string&> onInitialize;  // error, message
    bool isInitialized = false;

    // The one calendar of an engine: the first one created, else an active one in the scene,
    // else a new hidden one.
    static T* instance(Engine& engine) {
        Ref<T>& one = _instance.in(engine);
        if (one) return one.get();
        if (T* found = findFirst<T>(engine)) {
            one = found;
            return found;
        }
        Object& holder = engine.scenes().kept().create("DailyRewards");
        holder.setVisible(false);
        T& made = holder.add<T>();
        one = &made;
        return &made;
    }

    virtual void TickTime() {
        if (isInitialized) now += std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(engine().time().realDelta));
    }

    void onCreate() override {
        if (isSingleton) keepAcrossScenes(object());
        Ref<T>& one = _instance.in(engine());
        if (!one) {
            one = static_cast<T*>(this);
        } else if (one.get() != this) {
            // A calendar already runs (a later visit of the main menu): this one leaves.
            destroy(object());
        }
    }

    void onPause(bool paused) override {
        if (!paused) RefreshTime();
    }

    void InitializeDate() {
        now = deviceTime();
        isInitialized = true;
    }
    void RefreshTime() { now = deviceTime(); }

    // "hh:mm:ss" of a span's hours, minutes and seconds components.
    static std::string GetFormattedTime(TimeSpan span);

private:
    DateTime deviceTime() const { return datetime::fromClock(engine().clock().now()); }
    static inline PerEngine<Ref<T>> _instance;
};

template <class T>
std::string DailyRewardsCore<T>::GetFormattedTime(TimeSpan span) {
    using namespace std::chrono;
    int64_t secs = duration_cast<seconds>(span).count();  // truncated toward zero, like each component
    int64_t h = secs / 3600 % 24, m = secs / 60 % 60, s = secs % 60;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(h), static_cast<long long>(m),
                  static_cast<long long>(s));
    return buf;
}

// The daily prizes: one claim per 24 hours walks through the list, which starts again after its
// last day or after 48 hours without a claim.
class DailyRewards : public DailyRewardsCore<DailyRewards> {
public:
    static constexpr const char* kLastRewardTimeKey = "LastRewardTime";
    static constexpr const char* kLastRewardKey = "LastReward";
    static constexpr const char* kDebugTimeKey = "DebugTime";
    // The debug panel's clock offset goes at most ten years either way: the calendar's moments
    // stay ones it can store and read back.
    static constexpr int kMaxDebugHours = 24 * 365 * 10;

    std::vector<Reward> rewards;
    DateTime lastRewardTime = datetime::minimum();
    int32_t availableReward = 0;
    int32_t lastReward = 0;
    bool keepOpen = true;
    GameEvent<int> onClaimPrize;
    TimeSpan debugTime{0};

    void onStart() override;
    void onPause(bool paused) override;

    void CheckRewards();
    void ClaimPrize();
    const Reward& GetReward(int day) const;
    TimeSpan GetTimeDifference() const;
    void Reset();
    // The debug panel's shift of the clock, kept within kMaxDebugHours.
    void ShiftDebugTime(TimeSpan by);
};

// Keeps a running total of every claimed amount.
class IntegrationDailyRewards : public Component {
public:
    static constexpr const char* kTotalKey = "MY_REWARD_KEY";
    void onEnable() override;
    void onDisable() override;

private:
    void OnClaimPrizeDailyRewards(int day);
    Ref<DailyRewards> subscribed_;
    int subscription_ = 0;
};

}  // namespace cs
