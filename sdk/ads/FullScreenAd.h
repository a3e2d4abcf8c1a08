#pragma once
#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/AdEvent.h"
#include "sdk/ads/AdFailure.h"
#include "sdk/ads/AdTypes.h"

namespace cs {
class Engine;
}

namespace cs::ads {

class AdNetwork;

// What a successful load hands to the ad it makes.
struct LoadedAd {
    AdKind kind = AdKind::Interstitial;
    std::string unit;
    AdResponse response;
    int creative = 0;
    std::weak_ptr<AdNetwork> network;
};

// A full-screen ad of any kind (interstitial, rewarded video, rewarded break, welcome back):
// loaded ahead, shown once, and telling what happens on screen through its events. Events
// arrive at the frame after the cause (show() puts the ad up; "opened", "impression" and
// "earned" follow at the next frame).
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    // The ad, or why there is none; one of the two is set.
    using LoadAnswer = std::function<void(std::shared_ptr<FullScreenAd>, const LoadFailure*)>;

    // Starts a load of this kind; the answer comes in a later frame. Only portrait ads exist
    // for this portrait game: a landscape request is refused as a bad request.
    static void load(Engine& engine, AdKind kind, const std::string& unit, const AdUnitRequest& request, LoadAnswer answer);

    explicit FullScreenAd(LoadedAd loaded);
    ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    // Puts the ad on screen, or reports whenShowFailed at the next frame when it cannot be
    // shown (destroyed, already shown, another ad on screen, or the network failed to show it).
    // For the rewarded kinds onReward runs (at most once) when the player has watched to the
    // end; never when the video is closed early or fails to show. Other kinds grant nothing.
    void show(std::function<void(const EarnedReward&)> onReward = nullptr);
    // Loaded, not yet shown, not destroyed.
    bool canShow() const { return !showStarted_ && !destroyed_; }
    // Takes the ad off screen if it is showing (without a closed event) and silences it.
    void destroy();
    bool destroyed() const { return destroyed_; }

    AdKind kind() const { return loaded_.kind; }
    const std::string& unit() const { return loaded_.unit; }
    const AdResponse& response() const { return loaded_.response; }
    int creative() const { return loaded_.creative; }

    AdEvent<> whenOpened;
    AdEvent<> whenClosed;
    AdEvent<> whenImpressionCounted;
    AdEvent<> whenTapped;
    AdEvent<AdFailure> whenShowFailed;
    AdEvent<Earning> whenEarned;

private:
    void failShow(FailureReason reason, const std::string& message);

    LoadedAd loaded_;
    bool showStarted_ = false;
    bool destroyed_ = false;
};

}  // namespace cs::ads
