#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cs {
class Object;
}

namespace cs::app {

// Plays the game as a player would: it looks at what is on screen and works it through the
// pointer only (taps, drags and holds queued as input), never by calling handlers. It lives on
// an object that survives scene loads.
class Autoplay : public Component {
public:
    bool claimDouble = true;  // in the reward dialogue: watch a video for double coins, or decline
    int casesFinished = 0;    // decorations finished and paid

    void onStart() override;

    // Adds the driver to the running engine.
    static Autoplay& attach(bool claimDouble = true);

private:
    Routine Play();
    Routine HandleScene();
    Routine WatchAd();
    Routine Tap(Object& target);
    Routine TapAt(Vec2 screen);
    Routine Drag(Vec2 from, Vec2 to, double seconds);
    Routine PaintCase(Object& phoneCase, Object& tool, Vec2 fingerOffset);
    Routine ShopFront();
    Routine Spray();
    Routine PlaceDecoration(Object& entry, Object& phoneCase, Vec2 canvasOffset);

    Object* find(const std::string& name) const;  // active scene first, then the ad canvas
    bool shown(const std::string& name) const;
    Vec2 screenOf(const Object& o) const;
    void log(const std::string& what) const;

    bool visitedUpgrades_ = false;  // since the last case was paid
    bool sprayColourChosen_ = false;
    bool stickerPlaced_ = false;
    bool keyChainPlaced_ = false;
    std::string lastScene_;
};

}  // namespace cs::app
