#pragma once
#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/AdErrors.h"
#include "sdk/ads/AdEvent.h"
#include "sdk/ads/AdTypes.h"

namespace cs::ads {

class AdNetwork;
struct LoadOutcome;

// What a successful load hands to the ad it makes.
struct LoadedAd {
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
    ResponseInfo responseInfo;
    int creative = 0;
    std::weak_ptr<AdNetwork> network;
};

// The part every full-screen format shares: an ad that was loaded, can be shown once, and
// reports what happens on screen through its events. Events arrive at the frame after the
// cause (Show() opens the ad; "opened", "impression" and "paid" follow at the next frame).
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    explicit FullScreenAd(LoadedAd loaded);
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    // Loaded, not yet shown, not destroyed.
    bool CanShowAd() const { return !showStarted_ && !destroyed_; }
    // Takes the ad off screen if it is showing (without a closed event) and silences it.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    const ResponseInfo& GetResponseInfo() const { return loaded_.responseInfo; }
    const std::string& GetAdUnitID() const { return loaded_.adUnitId; }
    AdKind kind() const { return loaded_.kind; }
    int creative() const { return loaded_.creative; }

    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<> OnAdImpressionRecorded;
    AdEvent<> OnAdClicked;
    AdEvent<AdError> OnAdFullScreenContentFailed;
    AdEvent<AdValue> OnAdPaid;

protected:
    // Shows the ad, or reports OnAdFullScreenContentFailed at the next frame when it cannot be
    // shown (destroyed, already shown, another ad on screen, or the network failed to show it).
    void showWithReward(std::function<void(const Reward&)> onReward);

    // Starts a load of kind T; the callback gets the ad or the error in a later frame.
    template <class T>
    static void load(AdKind kind, const std::string& adUnitId,
                     std::function<void(std::shared_ptr<T>, const LoadAdError*)> callback);

private:
    void failShow(int code, const std::string& message);
    static void startLoad(AdKind kind, const std::string& adUnitId,
                          std::function<void(LoadedAd*, const LoadAdError*)> answer);

    LoadedAd loaded_;
    bool showStarted_ = false;
    bool destroyed_ = false;
};

template <class T>
void FullScreenAd::load(AdKind kind, const std::string& adUnitId,
                        std::function<void(std::shared_ptr<T>, const LoadAdError*)> callback) {
    startLoad(kind, adUnitId, [callback](LoadedAd* loaded, const LoadAdError* error) {
        if (!callback) return;
        if (loaded) callback(std::make_shared<T>(std::move(*loaded)), nullptr);
        else callback(nullptr, error);
    });
}

}  // namespace cs::ads
