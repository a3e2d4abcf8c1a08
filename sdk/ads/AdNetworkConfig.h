#pragma once
#include <string>

#include "sdk/ads/AdTypes.h"

namespace cs {
class SettingsStore;
class Log;
}  // namespace cs

namespace cs::ads {

// How the simulated network behaves. Read from the settings store, or set directly (command
// line, tests). All times are seconds of real time: ads run while the game's time scale is 0.
struct AdNetworkConfig {
    double loadLatency = 1.2;     // from a load request to its answer
    double fillRate = 0.95;       // chance that a request is answered with an ad (0..1)
    double showFailRate = 0;      // chance that a full-screen ad fails to show (0..1)
    bool offline = false;         // every request fails as without a network connection
    bool manual = false;          // loads wait for AdNetwork::completePendingLoads/failPendingLoads
    double interstitialCloseDelay = 3;  // before an interstitial's close button appears
    double rewardedVideoLength = 6;     // of "video" before a rewarded ad grants its reward
    EarnedReward reward{"coins", 10};
    // The publisher's frequency cap: the least time from one interstitial to the next, and
    // none in the first this-many seconds of a session (0: no cap).
    double interstitialInterval = 60;

    static constexpr double kMaxLoadLatency = 600;  // seconds; a longer one is taken as this

    static constexpr const char* kLatencyKey = "ads.latency";
    static constexpr const char* kFillRateKey = "ads.fillRate";
    static constexpr const char* kShowFailRateKey = "ads.showFailRate";
    static constexpr const char* kOfflineKey = "ads.offline";
    static constexpr const char* kInterstitialIntervalKey = "ads.interstitialInterval";

    // The defaults above, overridden by the keys present in the store. A value of the wrong
    // type or out of range writes an error line and the default (or the nearest valid value)
    // is used.
    static AdNetworkConfig fromSettings(SettingsStore& store, Log& log);
    // Clamps out-of-range values, with an error line for each.
    void sanitize(Log& log);
};

}  // namespace cs::ads
