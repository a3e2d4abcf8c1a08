#pragma once
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace cs {
class Object;
}
namespace cs::content {
struct ModeRow;
}

namespace cs::app {

// Plays the game as a player would: it looks at what is on screen and works it through the
// pointer only (taps, drags and holds queued as input), never by calling handlers. It lives on
// an object that survives scene loads. In the mode selection it takes the modes that have a
// driver in turn, or only the one it was given. What it does in a scene is a step of its own:
// when the scene changes under it (other input, a timer) the step is dropped and it starts over
// in the new scene; within a step it holds the scene's objects by weak references and lets go
// of what is gone.
class Autoplay : public Component {
public:
    bool claimDouble = true;  // in the reward dialogue: watch a video for double coins, or decline
    int casesFinished = 0;    // decorations finished and paid
    const content::ModeRow* onlyMode = nullptr;  // nullptr: every mode with a driver in turn

    void onStart() override;

    // Adds the driver to the running engine.
    static Autoplay& attach(Engine& engine, bool claimDouble = true, const content::ModeRow* onlyMode = nullptr);

    // What the mode drivers play with.
    Routine Tap(Object& target);
    Routine Tap(const std::string& name);  // the object of that name if it is on screen, else nothing
    Routine TapAt(Vec2 screen);
    Routine Drag(Vec2 from, Vec2 to, double seconds);
    // Sweeps the finger over the case until the tool is done.
    Routine PaintCase(Ref<Object> phoneCase, Ref<Object> tool, Vec2 fingerOffset);
    Routine PlaceDecoration(Ref<Object> entry, Ref<Object> phoneCase, Vec2 canvasOffset);
    Object* find(const std::string& name) const;  // active scene first, then the ad canvas
    bool shown(const std::string& name) const;
    // A tool on screen whose introduction has ended, so it can be picked up.
    bool toolReady(const std::string& name) const;
    Vec2 screenOf(const Object& o) const;
    void log(const std::string& what) const;
    // Things done on the current case; forgotten when it is paid.
    bool noted(const std::string& what) const { return notes_.count(what) > 0; }
    void note(const std::string& what) { notes_.insert(what); }

    // Lets go of the pointer if a step left it down.
    void liftFinger();

private:
    Routine Play();
    Routine Step();
    Routine HandleScene();
    Routine WatchAd();
    Routine ShopFront();
    Routine PickMode();
    Routine Decorate(const content::ModeRow& mode);
    Routine AddOns(Ref<Object> phoneCase);
    Routine FinishCase(std::string scene);

    bool visitedUpgrades_ = false;  // since the last case was paid
    bool stickerPlaced_ = false;
    bool keyChainPlaced_ = false;
    std::set<std::string> notes_;
    size_t nextMode_ = 0;  // the row the next turn starts looking from
    std::string lastScene_;
    bool stepping_ = false;     // a step runs
    RoutineHandle step_;
    uint64_t seenLoads_ = 0;    // the scene loads seen so far
    bool paid_ = false;         // the reward dialogue was answered in this scene
};

}  // namespace cs::app
