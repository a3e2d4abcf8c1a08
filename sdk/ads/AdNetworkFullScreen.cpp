// The full-screen ad on screen: its view, its countdown or video, the player's close and click.
#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "sdk/ads/AdNetworkSession.h"
#include "sdk/ads/FullScreenAdView.h"
#include "sdk/ads/SampleCreatives.h"

namespace cs::ads {

namespace {

std::string wholeSeconds(double s) {
    long n = static_cast<long>(s + 0.5);
    return std::to_string(n) + (n == 1 ? " second" : " seconds");
}

}  // namespace

// ---- full-screen ads ----

bool AdNetwork::drawShowFailure() { return uniform() < config_.showFailRate; }

// Gives the reason an interstitial must wait, or an empty string when it may show. With a cap of
// 60, one shown at 100 blocks the next until 160, and none shows before 60 on the session clock.
std::string AdNetwork::interstitialCap() const {
    double cap = config_.interstitialInterval;
    if (cap <= 0) return "";
    double t = now();
    if (lastInterstitialAt_ >= 0 && t < lastInterstitialAt_ + cap) return "too soon after the last one.";
    if (t < cap) return "none in the session's first " + wholeSeconds(cap) + ".";
    return "";
}

double AdNetwork::sessionLength(AdKind kind) const {
    if (kind == AdKind::Interstitial) return config_.interstitialCloseDelay;
    if (isRewardedKind(kind)) return config_.rewardedVideoLength;
    return 0;
}

void AdNetwork::present(std::shared_ptr<FullScreenAd> ad, std::function<void(const EarnedReward&)> onReward) {
    session_ = std::make_unique<Session>();
    session_->ad = ad;
    session_->onReward = std::move(onReward);
    session_->startedAt = now();
    // Stamped as the ad goes up, so the cap runs from there and not from the close.
    if (ad->kind() == AdKind::Interstitial) lastInterstitialAt_ = session_->startedAt;
    session_->length = sessionLength(ad->kind());
    // The game waits behind the ad, as a phone pauses an app that an ad covers.
    if (pauseBehindAds_) engine_.setGameHeld(true);
    // The session must be filled in by now: the view runs its onUpdate() while it is built, and
    // that reads showing().
    if (Object* c = canvas()) overlay_ = &buildFullScreenAdView(*c, *this, ad->kind(), ad->creative());
    Earning earning = drawEarning(ad->kind());
    deliver([ad, earning] {
        if (ad->destroyed()) return;
        ad->whenOpened.raise();
        ad->whenImpressionCounted.raise();
        ad->whenEarned.raise(earning);
    });
    // A kind without a length, such as WelcomeBack, has nothing to wait for and counts as finished
    // at once.
    if (session_->length <= 0) finishSession();
}

// Both tick() and watchToEnd() come here; the finished flag keeps the reward to one grant per
// session.
void AdNetwork::finishSession() {
    if (!session_ || session_->finished) return;
    session_->finished = true;
    if (!isRewardedKind(session_->ad->kind())) return;
    session_->rewardEarned = true;
    auto ad = session_->ad;
    auto onReward = session_->onReward;
    EarnedReward reward = config_.reward;
    // The callback holds its own copies, so a reward already earned still arrives if the player
    // closes the ad first.
    deliver([ad, onReward, reward] {
        if (!ad->destroyed() && onReward) onReward(reward);
    });
}

void AdNetwork::tick() {
    // The small tolerance lets a clock that lands a rounding error short of the end still finish
    // on this tick.
    if (session_ && !session_->finished && now() + 1e-9 >= session_->startedAt + session_->length) finishSession();
}

void AdNetwork::endSession() {
    if (Object* o = overlay_.get()) {
        o->setVisible(false);  // off screen and out of the way of taps at once
        destroy(*o);
    }
    overlay_.reset();
    if (session_) engine_.setGameHeld(false);
    session_.reset();
}

void AdNetwork::withdraw(const FullScreenAd& ad) {
    if (session_ && session_->ad.get() == &ad) endSession();
}

std::optional<ShowingAd> AdNetwork::showing() const {
    if (!session_) return std::nullopt;
    ShowingAd s;
    s.kind = session_->ad->kind();
    s.unit = session_->ad->unit();
    s.creative = sampleCreative(session_->ad->creative()).product;
    s.finished = session_->finished;
    s.rewardEarned = session_->rewardEarned;
    s.secondsLeft = s.finished ? 0 : std::max(0.0, session_->startedAt + session_->length - now());
    return s;
}

bool AdNetwork::closeShowingAd() {
    if (!session_) return false;
    // Copied first, because endSession() drops the session's reference. Closing before the finish
    // skips finishSession(), so no reward is granted.
    auto ad = session_->ad;
    endSession();
    deliver([ad] {
        if (!ad->destroyed()) ad->whenClosed.raise();
    });
    return true;
}

bool AdNetwork::watchToEnd() {
    if (!session_) return false;
    // Ends only the wait; the ad stays up until it is closed.
    finishSession();
    return true;
}

bool AdNetwork::clickShowingAd() {
    if (!session_) return false;
    auto ad = session_->ad;
    deliver([ad] {
        if (!ad->destroyed()) ad->whenTapped.raise();
    });
    return true;
}

}  // namespace cs::ads
