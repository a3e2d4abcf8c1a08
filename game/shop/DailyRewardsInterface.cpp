/*
 * Shows the daily reward calendar and hands out its prizes. The DailyRewards component on the same
 * object says which day is due, and UpdateUI turns its availableReward and lastReward into cell
 * states. onStart clones the cells and binds the buttons; onUpdate ticks the calendar's time and
 * then the countdown, which rests while readyToClaim is set. When onClaimPrize is raised,
 * OnClaimPrize adds the coins and opens the pop-up; CollectPrize closes it and starts FlyCoins,
 * which is only a show, since the coins are added by then.
 */
#include "game/shop/DailyRewardsInterface.h"

#include <algorithm>
#include <chrono>

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayout.h"
#include "game/ads/AdsController.h"
#include "game/ads/RewardedRequest.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/GameManager.h"
#include "game/shop/UpgradeShop.h"

namespace cs {

namespace {
// Puts the value in place of the first "{0}": "Day {0}" with "5" gives "Day 5". Text without the
// marker comes back unchanged.
std::string replaceFirst(std::string text, const std::string& value) {
    size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// Has the upgrade shop show the current balance; with no shop found it does nothing.
void refreshShop(Engine& engine) {
    if (UpgradeShop* shop = findFirst<UpgradeShop>(engine)) shop->RefreshShop();
}
}  // namespace

// ---- one day ----

void DailyRewardUI::onCreate() {
    // The prize picture's colour at creation is kept as the one Refresh gives to the background of
    // unlit days.
    if (imageReward) colorUnclaimed = imageReward->color;
}

// Needs day and reward to be set beforehand, as it copies both into the cell's labels and picture.
void DailyRewardUI::Initialize() {
    if (textDay) textDay->text = replaceFirst("Day {0}", std::to_string(day));
    if (textReward) {
        // An amount of 1 or more is shown as a number, with the unit behind it if showRewardName
        // is set: "100" or "100 Coins". Below 1 the prize has no count and the unit alone names
        // it.
        if (reward.reward >= 1)
            textReward->text = std::to_string(reward.reward) + (showRewardName ? " " + reward.unit : "");
        else
            textReward->text = reward.unit;
    }
    if (imageReward) imageReward->sprite = reward.sprite;
}

// Draws the cell from its state alone, so the state must be set first. Claimed and claimable days
// share the lit colour; the tick and the frame tell them apart.
void DailyRewardUI::Refresh() {
    bool lit = state == DailyRewardState::UNCLAIMED_AVAILABLE || state == DailyRewardState::CLAIMED;
    if (imageRewardBackground) imageRewardBackground->color = lit ? colorClaim : colorUnclaimed;
    if (claimedMark) claimedMark->setVisible(state == DailyRewardState::CLAIMED);
    if (todayMark) todayMark->setVisible(state == DailyRewardState::UNCLAIMED_AVAILABLE);
}

// ---- the canvas ----

void DailyRewardsInterface::onCreate() {
    // Hidden from the start; OnInitialize opens it if there is something to show.
    if (canvas) canvas->setVisible(false);
    dailyRewards = object().get<DailyRewards>();
}

void DailyRewardsInterface::onEnable() {
    if (!dailyRewards) return;
    // The handlers hold a Ref and test it, so an event raised after this component is gone does
    // nothing.
    Ref<DailyRewardsInterface> self(this);
    claimSubscription_ = dailyRewards->onClaimPrize.subscribe([self](int day) {
        if (self) self->OnClaimPrize(day);
    });
    initSubscription_ = dailyRewards->onInitialize.subscribe([self](bool error, const std::string& message) {
        if (self) self->OnInitialize(error, message);
    });
}

// The ids stored by onEnable are the only way to find the two handlers again in their events.
void DailyRewardsInterface::onDisable() {
    if (!dailyRewards) return;
    dailyRewards->onClaimPrize.unsubscribe(claimSubscription_);
    dailyRewards->onInitialize.unsubscribe(initSubscription_);
}

void DailyRewardsInterface::onStart() {
    if (!dailyRewards || !dailyRewardPrefab || !dailyRewardsGroup) {
        engine().log().error("Daily reward: the calendar's canvas is not set up");
        return;
    }
    // Days count from 1 while the cells' vector counts from 0, so day 4 sits at index 3.
    // SnapToReward relies on this order.
    for (int day = 1; day <= static_cast<int>(dailyRewards->rewards.size()); ++day) {
        Object& copy = clone(dailyRewardPrefab, engine().scenes().active());
        DailyRewardUI* cell = copy.get<DailyRewardUI>();
        if (!cell) {
            engine().log().error("Daily reward: the day template has no day cell");
            destroy(copy);
            return;
        }
        copy.setParent(dailyRewardsGroup.get(), true);
        // Set after the change of parent, so the cell ends at scale 1 whatever the move did to it.
        copy.setLocalScale({1, 1, 1});
        cell->day = day;
        cell->reward = dailyRewards->GetReward(day);
        cell->Initialize();
        dailyRewardsUI.emplace_back(cell);
    }
    if (panelDebug) panelDebug->setVisible(isDebug);
    bindButtons();
    // Comes last because it works on the cells made above.
    UpdateUI();
}

void DailyRewardsInterface::bindButtons() {
    Ref<DailyRewardsInterface> self(this);
    // Wires a button only if the scene has one. The action is a plain function pointer, so the
    // lambdas passed in cannot capture and receive the interface as their argument instead.
    auto bind = [self](Ref<Button>& b, void (*fn)(DailyRewardsInterface&)) {
        if (b)
            b->addListener([self, fn] {
                if (self) fn(*self);
            });
    };
    // UpdateUI follows the claim so that the cells are marked from its result.
    bind(buttonClaim, [](DailyRewardsInterface& ui) {
        if (ui.dailyRewards) ui.dailyRewards->ClaimPrize();
        ui.readyToClaim = false;
        ui.UpdateUI();
    });
    bind(buttonCloseReward, [](DailyRewardsInterface& ui) { ui.CollectPrize(); });
    auto close = [](DailyRewardsInterface& ui) {
        if (ui.canvas) ui.canvas->setVisible(false);
    };
    bind(buttonClose, close);
    bind(buttonCloseWindow, close);
    bind(buttonAdvanceDay, [](DailyRewardsInterface& ui) {
        ui.dailyRewards->ShiftDebugTime(std::chrono::hours(24));
        ui.UpdateUI();
    });
    bind(buttonAdvanceHour, [](DailyRewardsInterface& ui) {
        ui.dailyRewards->ShiftDebugTime(std::chrono::hours(1));
        ui.UpdateUI();
    });
    // The cells are not redrawn here. With readyToClaim cleared, countdown() runs again on the
    // next update and calls UpdateUI itself once no time is left.
    bind(buttonReset, [](DailyRewardsInterface& ui) {
        ui.dailyRewards->Reset();
        ui.dailyRewards->debugTime = TimeSpan{0};
        ui.dailyRewards->lastRewardTime = datetime::minimum();
        ui.readyToClaim = false;
    });
    bind(buttonReloadScene, [](DailyRewardsInterface& ui) {
        Engine& e = ui.engine();
        e.scenes().load(e.scenes().activeName());
    });
}

// Gives the cells their states from the calendar's two numbers. With lastReward 3 and
// availableReward 4, days 1 to 3 are claimed, day 4 is claimable and later days are not yet
// available. An availableReward of 0 matches no cell, since days start at 1.
void DailyRewardsInterface::UpdateUI() {
    if (!dailyRewards) return;
    // Has to run before availableReward and lastReward are read below.
    dailyRewards->CheckRewards();
    bool claimable = false;
    for (Ref<DailyRewardUI>& cell : dailyRewardsUI) {
        if (!cell) continue;
        // Tested before the claimed case, so a day that meets both conditions is shown as
        // claimable.
        if (cell->day == dailyRewards->availableReward) {
            cell->state = DailyRewardState::UNCLAIMED_AVAILABLE;
            claimable = true;
        } else if (cell->day <= dailyRewards->lastReward) {
            cell->state = DailyRewardState::CLAIMED;
        } else {
            cell->state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
        }
        cell->Refresh();
    }
    if (buttonClaim) buttonClaim->object().setVisible(claimable);
    // The calendar can be closed before a claim too: the prize waits for the player's return.
    if (buttonClose) buttonClose->object().setVisible(true);
    if (claimable) {
        SnapToReward();
        if (textTimeDue) textTimeDue->text = "You can claim your reward!";
    }
    // While false, countdown() writes the label; while true, the label keeps the claim message set
    // above.
    readyToClaim = claimable;
}

// Time moves on first, so the countdown works with this frame's value.
void DailyRewardsInterface::onUpdate() {
    if (!dailyRewards) return;
    dailyRewards->TickTime();
    countdown();
}

// Back in the foreground the calendar has read the device clock again; what it offers now is
// shown at once, also when the clock was set back (the countdown only notices time running out).
void DailyRewardsInterface::onPause(bool paused) {
    if (paused || !dailyRewards) return;
    dailyRewards->RefreshTime();
    UpdateUI();
}

// Writes the waiting time, or switches the calendar over once the time has run out.
void DailyRewardsInterface::countdown() {
    if (readyToClaim) return;
    TimeSpan left = dailyRewards->GetTimeDifference();
    if (left <= TimeSpan{0}) {
        // UpdateUI overwrites this with whether a cell was really claimable; if none was, the
        // countdown tries again on the next update.
        readyToClaim = true;
        UpdateUI();
        SnapToReward();
        return;
    }
    if (!textTimeDue) return;
    // Made again only when the seconds change, or when something else wrote over the label.
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    // Time left is above zero here, so seconds is at least 0 and the initial -1 never matches: the
    // first pass always writes the label.
    if (seconds == countdownSeconds_ && textTimeDue->text == countdownShown_) return;
    countdownSeconds_ = seconds;
    countdownShown_ = replaceFirst("Come back in {0} for your next reward", DailyRewards::GetFormattedTime(left));
    textTimeDue->text = countdownShown_;
}

void DailyRewardsInterface::OnInitialize(bool error, const std::string&) {
    if (error || !dailyRewards) return;
    // Both values are taken before UpdateUI, whose CheckRewards may change what is available.
    bool keep = dailyRewards->keepOpen;
    bool claimable = dailyRewards->availableReward > 0;
    UpdateUI();
    if ((keep || claimable) && canvas) canvas->setVisible(true);
    // UpdateUI scrolls only when a prize is claimable; this covers a calendar that is kept open
    // without one.
    SnapToReward();
    countdown();
}

void DailyRewardsInterface::SnapToReward() {
    if (!scrollRect || !scrollRect->content || dailyRewardsUI.empty() || !dailyRewards) return;
    Object& content = *scrollRect->content;
    if (GridLayout* layout = content.get<GridLayout>()) layout->layout();
    // lastReward is a day counted from 1, so used as an index it points at the day after it: 3
    // gives index 3, the cell of day 4. Once the last day is claimed, the index stays on the last
    // cell. The empty check above keeps size() - 1 from wrapping around.
    size_t index = std::min(static_cast<size_t>(std::max(dailyRewards->lastReward, 0)), dailyRewardsUI.size() - 1);
    Ref<DailyRewardUI>& cell = dailyRewardsUI[index];
    if (!cell) return;
    // Bring the cell's row to the top of the view as far as the travel allows (1 is the top).
    Object& view = scrollRect->viewport ? *scrollRect->viewport : scrollRect->object();
    float travel = content.rectSize().y - view.rectSize().y;
    GridLayout* grid = content.get<GridLayout>();
    // Content that fits in the view has nowhere to scroll, and a travel of 0 must not reach the
    // division below.
    if (travel <= 0 || !grid) return;
    // Sibling index 7 in a grid of 3 columns is row 2, counted from 0. The minimum of 1 prevents a
    // division by zero.
    int row = cell->object().siblingIndex() / std::max(grid->columnCount, 1);
    float below = grid->padding.top + static_cast<float>(row) * (grid->cellSize.y + grid->spacing.y);
    // With a top padding of 10, cells 100 high, spacing 10 and row 2, below is 230; over a travel
    // of 400 the position becomes 1 - 230 / 400 = 0.425. Rows further down than the travel reaches
    // are clamped to 0, the bottom.
    scrollRect->setVerticalNormalizedPosition(1 - std::clamp(below, 0.f, travel) / travel);
}

// Runs when the calendar raises onClaimPrize. An amount of 1 or more is added as coins whatever
// its unit is called; a smaller one only gets its text.
void DailyRewardsInterface::OnClaimPrize(int day) {
    if (!dailyRewards) return;
    if (panelReward) panelReward->setVisible(true);
    const Reward& p = dailyRewards->GetReward(day);
    if (imageReward) imageReward->sprite = p.sprite;
    if (p.reward >= 1) {
        if (textReward) textReward->text = "You got " + std::to_string(p.reward) + " " + p.unit + "!";
        // Stored with the claim (one transaction); the balance shows it when the coins land.
        GameManager::Instance(engine()).AddCoins(p.reward);
        // Adds up until FlyCoins clears it, and tells CollectPrize whether there are coins to fly.
        collected_ += p.reward;
        if (confetti) confetti->play();
        else SoundManager::call(engine(), &SoundManager::PlayConfetti_Par);
        SoundManager::call(engine(), &SoundManager::PlayParticleSound);
        SoundManager::play(engine(), &SoundManager::taskCompleteSound);
    } else if (textReward) {
        textReward->text = "You got " + p.unit + "!";
    }
}

void DailyRewardsInterface::CollectPrize() {
    // With the pop-up already closed, a second press ends here.
    if (panelReward && !panelReward->visibleSelf()) return;
    // Read while the pop-up is still up; the coins start from this point.
    Vec3 from = imageReward ? imageReward->object().position() : Vec3{};
    if (panelReward) panelReward->setVisible(false);
    if (canvas) canvas->setVisible(dailyRewards && dailyRewards->keepOpen);
    if (collected_ > 0) run(FlyCoins(from));
}

Routine DailyRewardsInterface::FlyCoins(Vec3 from) {
    // Cleared before the wait below, so closing another pop-up meanwhile does not fly the same
    // coins again.
    collected_ = 0;
    UpgradeShop* shop = findFirst<UpgradeShop>(engine());
    Object* target = shop && shop->mainUiCoinsValueTxt ? &shop->mainUiCoinsValueTxt->object() : nullptr;
    // Without a visible balance to fly to, the shop is refreshed at once and no coins are made.
    if (!coinFlight || !target || !target->visibleInTree()) {
        refreshShop(engine());
        co_return;
    }
    // A little stream of coins, one after another, each landing with a click of the balance.
    const Vec3 to = target->position();
    std::vector<Ref<Object>> coins;
    // coinsInFlight() reports true from here until the matching decrement after the wait.
    ++flying_;
    for (int i = 0; i < kFlyingCoins; ++i) {
        Object& coin = coinFlight->addChild("FlyingCoin");
        coin.rect().sizeOffset = {60, 60};
        coin.add<Image>().sprite = coinPicture;
        coin.setPosition(from);
        coin.setLocalScale({0.6f, 0.6f, 1});
        // The coins start 0.06 seconds apart, the first at once and the eighth after 0.42 seconds.
        tween::scale(coin, {1, 1, 1}, 0.25f).delay(0.06f * static_cast<float>(i));
        tween::move(coin, to, 0.7f).ease(Ease::InQuad).delay(0.06f * static_cast<float>(i));
        coins.emplace_back(&coin);
    }
    // Lasts until the last coin lands: 0.7 + 0.06 * 7 = 1.12 seconds. A change to the tween times
    // above must be made here too.
    co_await waitSeconds(0.7 + 0.06 * (kFlyingCoins - 1));
    // A coin may have gone during the wait, hence the test of its Ref.
    for (Ref<Object>& c : coins)
        if (c) destroy(*c);
    --flying_;
    refreshShop(engine());
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
}

void DailyRewardsInterface::WatchVideoAndEarn() {
    // Offline or without a video the player is told at once.
    requestRewardedVideo(engine(), [&engine = engine()] {
        GameManager::Instance(engine).AddCoins(kVideoCoins);
        refreshShop(engine);
    });
}

}  // namespace cs
