#include "sdk/ads/FullScreenAd.h"

#include "engine/runtime/Engine.h"
#include "sdk/ads/AdNetwork.h"

namespace cs::ads {

FullScreenAd::FullScreenAd(LoadedAd loaded) : loaded_(std::move(loaded)) {}

void FullScreenAd::startLoad(AdKind kind, const std::string& adUnitId,
                             std::function<void(LoadedAd*, const LoadAdError*)> answer) {
    AdNetwork& network = AdNetwork::current();
    std::weak_ptr<AdNetwork> weak = network.weak_from_this();
    network.requestLoad(kind, adUnitId, [kind, adUnitId, weak, answer](const LoadOutcome& outcome) {
        if (!outcome.filled) {
            answer(nullptr, &outcome.error);
            return;
        }
        LoadedAd loaded{kind, adUnitId, outcome.info, outcome.creative, weak};
        answer(&loaded, nullptr);
    });
}

void FullScreenAd::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (auto network = loaded_.network.lock()) network->withdraw(*this);
}

void FullScreenAd::showWithReward(std::function<void(const Reward&)> onReward) {
    auto network = loaded_.network.lock();
    if (!network) return;  // the engine that loaded it is gone
    std::string what = std::string(toString(kind())) + " ad";
    if (destroyed_) {
        network->engine().log().error("Ads: Show() called on a destroyed " + what);
        failShow(AdError::AdDestroyed, "The ad has been destroyed.");
        return;
    }
    if (showStarted_) {
        network->engine().log().error("Ads: Show() called again on an " + what + " that was already shown");
        failShow(AdError::AdAlreadyUsed, "The ad has already been shown.");
        return;
    }
    if (network->fullScreenShowing()) {
        failShow(AdError::AnotherAdShowing, "Another full-screen ad is already showing.");
        return;
    }
    showStarted_ = true;
    if (network->drawShowFailure()) {
        failShow(AdError::ShowFailed, "The ad failed to show.");
        return;
    }
    network->present(shared_from_this(), std::move(onReward));
}

void FullScreenAd::failShow(int code, const std::string& message) {
    auto network = loaded_.network.lock();
    if (!network) return;
    // Told even when destroyed: the caller learns why nothing appeared.
    std::shared_ptr<FullScreenAd> self = shared_from_this();
    AdError error(code, message);
    network->deliver([self, error] { self->OnAdFullScreenContentFailed.raise(error); });
}

}  // namespace cs::ads
