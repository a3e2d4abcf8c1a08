#pragma once
#include <functional>

#include "sdk/ads/AdErrors.h"
#include "sdk/ads/InitializationStatus.h"
#include "sdk/ads/RequestConfiguration.h"

namespace cs::ads {

// The network's entry points for the whole app.
class MobileAds {
public:
    // Starts the network. onComplete is called once it is ready, from the network's own thread
    // (not the main thread): post anything that touches the game with RunOnMainThread. It
    // comes at the network's next frame tick, before the next frame's posted tasks run.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    // Asks iOS to pause the app while a full-screen ad covers it (kept; no effect on desktop).
    static void SetiOSAppPauseOnBackground(bool pause);
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static RequestConfiguration GetRequestConfiguration();
    // Runs fn on the main thread at the start of the next frame. Safe from any thread.
    static void RunOnMainThread(std::function<void()> fn);
    // Opens the network's debugging overlay; the callback (next frame) gets nullptr when it
    // opened, or why it did not (not initialised yet, no network).
    static void OpenAdInspector(std::function<void(const AdInspectorError*)> callback);
};

}  // namespace cs::ads
