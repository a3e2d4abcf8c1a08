#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphics.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/ScrollView.h"
#include "game/shop/DailyRewards.h"

namespace cs {

enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

// One day of the calendar.
class DailyRewardUI : public Component {
public:
    bool showRewardName = false;
    Ref<Text> textDay, textReward;
    Ref<Image> imageRewardBackground, imageReward;
    Color colorClaim{1, 1, 1, 1};
    Ref<Object> claimedMark;  // the tick on a claimed day
    Ref<Object> todayMark;    // the frame around the day that can be claimed now
    int32_t day = 0;
    Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    void onCreate() override;
    void Initialize();
    void Refresh();

private:
    Color colorUnclaimed{1, 1, 1, 1};
};

// The calendar's canvas: the day cells, the claim and close buttons, the countdown, the prize
// pop-up, the video offer and the debug panel that moves the calendar's clock.
class DailyRewardsInterface : public Component {
public:
    static constexpr int kVideoCoins = 200;

    Ref<Object> canvas;
    std::shared_ptr<Prefab> dailyRewardPrefab;
    bool isDebug = false;
    Ref<Object> panelDebug;
    Ref<Button> buttonAdvanceDay, buttonAdvanceHour, buttonReset, buttonReloadScene;
    Ref<Object> panelReward;
    Ref<Text> textReward;
    Ref<Button> buttonCloseReward;
    Ref<Image> imageReward;
    Ref<Button> buttonClaim, buttonClose, buttonCloseWindow;
    Ref<Text> textTimeDue;
    Ref<Object> dailyRewardsGroup;
    Ref<ScrollView> scrollRect;
    // The celebration of a claim, drawn in front of the calendar, and the coins that fly from
    // the prize to the shop's balance at Collect (on a canvas of their own, above the rest).
    Ref<ParticleSystem> confetti;
    Ref<Object> coinFlight;
    Sprite coinPicture;
    static constexpr int kFlyingCoins = 8;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;
    void onPause(bool paused) override;

    void UpdateUI();
    void SnapToReward();
    void WatchVideoAndEarn();
    // Closes the prize pop-up; coins of the claim fly to the balance, which shows them on landing.
    void CollectPrize();
    bool coinsInFlight() const { return flying_ > 0; }

    const std::vector<Ref<DailyRewardUI>>& cells() const { return dailyRewardsUI; }

private:
    void bindButtons();
    void countdown();
    void OnInitialize(bool error, const std::string& message);
    void OnClaimPrize(int day);
    Routine FlyCoins(Vec3 from);

    bool readyToClaim = false;
    // The countdown line as last written and the whole seconds it shows: it changes once a second.
    std::string countdownShown_;
    int64_t countdownSeconds_ = -1;
    std::vector<Ref<DailyRewardUI>> dailyRewardsUI;
    Ref<DailyRewards> dailyRewards;
    int claimSubscription_ = 0, initSubscription_ = 0;
    int collected_ = 0;  // coins of the claim still to be shown on the balance
    int flying_ = 0;
};

}  // namespace cs
