#pragma once
#include "content/Scenes.h"
#include "engine/headless/TestWorld.h"
#include "game/ads/AdsController.h"
#include "sdk/ads/AdNetwork.h"

namespace cs::testing {

// The whole game, headless: every scene registered, the ad network answering at once.
struct GameWorld : TestWorld {
    explicit GameWorld(Options o = {}) : TestWorld(o) {
        content::registerScenes(engine().scenes());
        ads::AdNetworkConfig c = network().config();
        c.loadLatency = 0.5;
        c.fillRate = 1;
        network().configure(c);
    }
    ads::AdNetwork& network() { return ads::AdNetwork::current(); }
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
