#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "sdk/ads/AdErrors.h"
#include "sdk/ads/AdEvent.h"
#include "sdk/ads/AdTypes.h"

namespace cs {
class Object;
}

namespace cs::ads {

class AdNetwork;

// A banner at a fixed place on screen. LoadAd() fetches an ad; once loaded it is on screen
// unless Hide() was called (before or after the load). Each loaded ad records one impression
// (and a paid event) when it first appears. Destroy() (or the destructor) takes it away for good.
class BannerView {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // A new load replaces one still in flight; a failed load keeps the ad already shown.
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    bool IsVisible() const;  // a loaded ad is on screen
    bool IsLoaded() const { return loaded_; }
    bool IsDestroyed() const { return destroyed_; }
    const std::string& GetAdUnitID() const { return adUnitId_; }
    AdSize GetAdSize() const { return size_; }
    AdPosition GetPosition() const { return position_; }
    const ResponseInfo& GetResponseInfo() const { return responseInfo_; }

    AdEvent<> OnBannerAdLoaded;
    AdEvent<LoadAdError> OnBannerAdLoadFailed;
    AdEvent<AdValue> OnAdPaid;
    AdEvent<> OnAdImpressionRecorded;
    AdEvent<> OnAdClicked;
    AdEvent<> OnAdFullScreenContentOpened;  // the landing page a click opens
    AdEvent<> OnAdFullScreenContentClosed;

private:
    void loaded(bool filled, const LoadAdError& error, const ResponseInfo& info, int creative);
    void refresh();  // the strip's visibility, and the impression when it first appears
    void click();

    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    std::weak_ptr<AdNetwork> network_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<bool> load_;  // the load in flight; replaced by each LoadAd
    Ref<Object> strip_;
    ResponseInfo responseInfo_;
    int slot_ = 0;
    bool wantVisible_ = true;
    bool loaded_ = false;
    bool destroyed_ = false;
    bool impressionRecorded_ = false;
};

}  // namespace cs::ads
