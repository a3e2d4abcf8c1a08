/*
 * Lays the ad options from the command line over the network's current configuration, so an option
 * that was not given leaves its setting as it was.
 */
#include "app/Backends.h"

#include "sdk/ads/AdNetwork.h"

namespace cs::app {

void configureAds(Engine& engine, const Options& options) {
    ads::AdNetwork& network = ads::AdNetwork::of(engine);
    ads::AdNetworkConfig c = network.config();
    if (options.adsLatency) c.loadLatency = *options.adsLatency;
    if (options.adsFillRate) c.fillRate = *options.adsFillRate;
    if (options.adsShowFailRate) c.showFailRate = *options.adsShowFailRate;
    if (options.adsOffline) c.offline = true;
    network.configure(c);
}

}  // namespace cs::app
