#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "sdk/ads/AdEvent.h"
#include "sdk/ads/AdFailure.h"
#include "sdk/ads/AdTypes.h"

namespace cs {
class Engine;
class Object;
}

namespace cs::ads {

class AdNetwork;

// A banner at a fixed place on screen. load() fetches an ad; once loaded it is on screen
// unless hide() was called (before or after the load). Each loaded ad counts one impression
// (and earns once) when it first appears. destroy() (or the destructor) takes it away for good.
class BannerStrip {
public:
    BannerStrip(Engine& engine, std::string unit, BannerSize size, BannerPlace place);
    ~BannerStrip();
    BannerStrip(const BannerStrip&) = delete;
    BannerStrip& operator=(const BannerStrip&) = delete;

    // A new load replaces one still in flight; a failed load keeps the ad already shown.
    void load(const AdUnitRequest& request);
    void show();
    void hide();
    void destroy();

    bool onScreen() const;  // a loaded ad is on screen
    bool loaded() const { return loaded_; }
    bool destroyed() const { return destroyed_; }
    const std::string& unit() const { return unit_; }
    BannerSize size() const { return size_; }
    BannerPlace place() const { return place_; }
    const AdResponse& response() const { return response_; }

    AdEvent<> whenLoaded;
    AdEvent<LoadFailure> whenLoadFailed;
    AdEvent<Earning> whenEarned;
    AdEvent<> whenImpressionCounted;
    AdEvent<> whenTapped;
    AdEvent<> whenOpened;  // the advertiser's page a tap opens over the app
    AdEvent<> whenClosed;  // ... and the player is back

private:
    void answered(bool filled, const LoadFailure& failure, const AdResponse& response, int creative);
    void refresh();  // the strip's visibility, and the impression when it first appears
    void click();

    std::string unit_;
    BannerSize size_;
    BannerPlace place_;
    std::weak_ptr<AdNetwork> network_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<bool> load_;  // the load in flight; replaced by each load()
    Ref<Object> strip_;
    AdResponse response_;
    int slot_ = 0;
    bool wantVisible_ = true;
    bool loaded_ = false;
    bool destroyed_ = false;
    bool impressionCounted_ = false;
};

}  // namespace cs::ads
