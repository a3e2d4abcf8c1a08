/*
 * Loads full-screen ads and decides whether a loaded one may go on screen. load() answers with
 * either an ad or a failure; show() goes through its refusals in order and, when none applies,
 * hands the ad to the network's present(). An ad holds the network weakly and locks it before use.
 * It must be owned by a shared_ptr, because show() and failShow() call shared_from_this().
 */
#include "sdk/ads/FullScreenAd.h"

#include "engine/runtime/Engine.h"
#include "sdk/ads/AdNetwork.h"

namespace cs::ads {

void FullScreenAd::load(Engine& engine, AdKind kind, const std::string& unit, const AdUnitRequest& request,
                        LoadAnswer answer) {
    AdNetwork& network = AdNetwork::of(engine);
    std::string refusal = kind == AdKind::Banner ? "A banner is not a full-screen ad."
                          : request.orientation != Orientation::Portrait
                              ? "No full-screen ads for the landscape orientation."
                              : "";
    if (!refusal.empty()) {
        network.engine().log().error("Ads: refused a " + std::string(toString(kind)) + " load: " + refusal);
        LoadFailure failure;
        failure.reason = FailureReason::BadRequest;
        failure.message = refusal;
        // The refusal goes through deliver(), like other events. The failure pointer refers to the
        // callback's own copy, so a receiver that needs it later must copy it.
        network.deliver([answer, failure] {
            if (answer) answer(nullptr, &failure);
        });
        return;
    }
    std::weak_ptr<AdNetwork> weak = network.weak_from_this();
    network.requestLoad(kind, unit, [kind, unit, weak, answer](const LoadOutcome& outcome) {
        // With nobody to receive it, no ad is made.
        if (!answer) return;
        if (!outcome.filled) {
            answer(nullptr, &outcome.failure);
            return;
        }
        answer(std::make_shared<FullScreenAd>(LoadedAd{kind, unit, outcome.response, outcome.creative, weak}),
               nullptr);
    });
}

FullScreenAd::FullScreenAd(LoadedAd loaded) : loaded_(std::move(loaded)) {}

void FullScreenAd::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (auto network = loaded_.network.lock()) network->withdraw(*this);
}

void FullScreenAd::show(std::function<void(const EarnedReward&)> onReward) {
    auto network = loaded_.network.lock();
    if (!network) return;  // the engine that loaded it is gone
    std::string what = std::string(toString(kind())) + " ad";
    // Tested before showStarted_, so an ad both shown and destroyed reports Destroyed.
    if (destroyed_) {
        network->engine().log().error("Ads: show() called on a destroyed " + what);
        failShow(FailureReason::Destroyed, "The ad has been destroyed.");
        return;
    }
    if (showStarted_) {
        network->engine().log().error("Ads: show() called again on a " + what + " that was already shown");
        failShow(FailureReason::AlreadyShown, "The ad has already been shown.");
        return;
    }
    // This refusal and the cap below come before showStarted_ is set, so the same ad can be tried
    // again later.
    if (network->fullScreenShowing()) {
        failShow(FailureReason::AnotherAdShowing, "Another full-screen ad is already showing.");
        return;
    }
    if (std::string why = kind() == AdKind::Interstitial ? network->interstitialCap() : ""; !why.empty()) {
        // The ad stays loaded: it may be shown once the cap has passed.
        failShow(FailureReason::FrequencyCapped, "Interstitials are capped: " + why);
        return;
    }
    // Set before the failure draw, so a failed show uses the ad up: canShow() turns false and
    // another show() reports AlreadyShown.
    showStarted_ = true;
    if (network->drawShowFailure()) {
        failShow(FailureReason::ShowFailed, "The ad failed to show.");
        return;
    }
    if (!isRewardedKind(kind())) onReward = nullptr;
    // The session shares ownership, so the ad stays alive on screen even if the game lets go of
    // it.
    network->present(shared_from_this(), std::move(onReward));
}

void FullScreenAd::failShow(FailureReason reason, const std::string& message) {
    auto network = loaded_.network.lock();
    if (!network) return;
    // Told even when destroyed: the caller learns why nothing appeared.
    std::shared_ptr<FullScreenAd> self = shared_from_this();
    AdFailure failure{reason, message};
    // Holding self keeps the ad, and the event inside it, alive until the callback has run.
    network->deliver([self, failure] { self->whenShowFailed.raise(failure); });
}

}  // namespace cs::ads
