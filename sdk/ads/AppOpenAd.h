#pragma once
#include "sdk/ads/FullScreenAd.h"

namespace cs::ads {

// A full-screen ad shown when the player comes back to the app; "Continue to app" closes it.
class AppOpenAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, const LoadAdError*)>;
    using FullScreenAd::FullScreenAd;

    // Only portrait ads exist for this portrait game: a landscape request is answered as the
    // network would answer an unknown format, with an error.
    static void Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback callback);
    void Show() { showWithReward(nullptr); }
};

}  // namespace cs::ads
