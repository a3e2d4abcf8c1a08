#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/runtime/PerEngine.h"
#include "game/ads/FullScreenSlot.h"

namespace cs {

// An app-open placement of its own, beside the ad service's app-open ad: its own unit, no
// expiry and no back-off; a closed or failed ad is replaced at once. Nothing in the game calls
// it: its operations are entry points for buttons and developer tools.
class AppOpenAdManager : public Component {
public:
    static constexpr const char* kUnitKey = "ads.appOpenPlacementId";

    std::string AD_UNIT_ID;  // from kUnitKey when created, the sample unit when not configured
    static PerEngine<Ref<AppOpenAdManager>> Instance;
    FullScreenSlot appOpenAd;

    AppOpenAdManager();
    void onCreate() override;
    void onEnable() override;

    bool IsAdAvailable() const { return appOpenAd.ready(); }
    void LoadAd() { appOpenAd.load(); }
    void ShowAdIfAvailable();
    // The app was paused (true) or resumed (false): on a resume with no ad just closed, shows
    // the ad. The app's own notices go to the ad service; this is for whoever wires it.
    void ResumeCheck(bool paused);
};

}  // namespace cs
