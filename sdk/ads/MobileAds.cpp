/*
 * Forwards the app-wide ad calls to the current AdNetwork, which holds the settings and state, so
 * nothing is kept here. RunOnMainThread goes to the engine's task queue instead, and
 * OpenAdInspector works out its own answer.
 */
#include "sdk/ads/MobileAds.h"

#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "sdk/ads/AdNetwork.h"

namespace cs::ads {

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    AdNetwork::current().initialize(std::move(onComplete));
}

void MobileAds::SetiOSAppPauseOnBackground(bool pause) { AdNetwork::current().setIosPauseOnBackground(pause); }

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    AdNetwork::current().setRequestConfiguration(configuration);
}

RequestConfiguration MobileAds::GetRequestConfiguration() { return AdNetwork::current().requestConfiguration(); }

void MobileAds::RunOnMainThread(std::function<void()> fn) { Engine::current().post(std::move(fn)); }

void MobileAds::OpenAdInspector(std::function<void(const AdInspectorError*)> callback) {
    AdNetwork& network = AdNetwork::current();
    // Both conditions are read at the time of the call and captured by value, so a network that
    // becomes ready before the callback runs is still reported as not initialized.
    bool online = !network.config().offline && network.engine().platform().isNetworkReachable();
    bool ready = network.initialized();
    network.deliver([callback, online, ready] {
        if (!callback) return;
        // Readiness is tested first: a network both uninitialized and offline reports
        // InternalError, not NetworkError.
        if (!ready) {
            AdInspectorError error(AdError::InternalError, "The ad network is not initialized yet.");
            callback(&error);
        } else if (!online) {
            AdInspectorError error(AdError::NetworkError, "No network connection.");
            callback(&error);
        } else {
            callback(nullptr);
        }
    });
}

}  // namespace cs::ads
