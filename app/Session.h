#pragma once
#include <memory>

#include "app/driver/InputTape.h"
#include "app/MemoryTrim.h"
#include "app/Options.h"
#include "app/RunStats.h"
#include "engine/platform/Clock.h"
#include "engine/runtime/Engine.h"

namespace cs {
class SettingsFileSlot;
}

namespace cs::app {

// One run of the game: the engine set up from the command line, the scenes registered and the
// first one loaded; then frames, headless or in a window.
class Session {
public:
    explicit Session(const Options& options);
    ~Session();

    Engine& engine() { return *engine_; }
    int runHeadless();
    int runWindowed();
    int dumpSettings();
    // Whether the scene to start in (--scene, or the recorded input's) is one of the game's;
    // false with the reason.
    bool checkScene(std::string& error) const;

private:
    void beforeFrame();  // replayed input and the autoplay driver
    void afterFrame();   // recording
    bool writeScreenshot();
    void stopIfAsked();    // a stop signal ends the run after this frame
    bool saveRecording();  // false, with a line, when the recording cannot be written
    void printStats();     // with --stats, at exit

    Options options_;
    std::unique_ptr<Engine> engine_;
    InputTape tape_;
    bool replaying_ = false;
    ManualClock* simulatedClock_ = nullptr;  // headless runs: the device clock moves with the frames
    std::unique_ptr<RunStats> stats_;        // with --stats
    SettingsFileSlot* settingsFile_ = nullptr;  // the engine's settings, when kept in a file
    MemoryUpkeep upkeep_;
};

}  // namespace cs::app
