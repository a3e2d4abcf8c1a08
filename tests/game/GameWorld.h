#pragma once
#include "content/Scenes.h"
#include "engine/headless/TestWorld.h"
#include "game/ads/AdsController.h"
#include "game/shop/DateTime.h"
#include "engine/platform/Settings.h"
#include "sdk/ads/AdNetwork.h"

namespace cs::testing {

// The whole game, headless: every scene registered, the ad network answering at once. Unless
// asked for the daily calendar, today's prize counts as claimed, so the calendar stays closed
// over the shop front.
struct GameWorld : TestWorld {
    explicit GameWorld(Options o = {}, bool dailyPrizeWaits = false) : TestWorld(o) {
        if (!dailyPrizeWaits && !settings().hasKey("LastRewardTime")) {
            settings().setString("LastRewardTime", datetime::format(datetime::fromClock(clock().now())));
            settings().setInt("LastReward", 1);
        }
        content::registerScenes(engine().scenes());
        ads::AdNetworkConfig c = network().config();
        c.loadLatency = 0.5;
        c.fillRate = 1;
        c.interstitialInterval = 0;  // the frequency cap has tests of its own
        network().configure(c);
    }
    ads::AdNetwork& network() { return ads::AdNetwork::of(engine()); }
    Object& object(const std::string& name) {
        Object* o = find(name);
        if (!o) throw std::runtime_error("no object named " + name);
        return *o;
    }
    bool shown(const std::string& name) {
        Object* o = find(name);
        return o && o->visibleInTree();
    }
};

}  // namespace cs::testing
