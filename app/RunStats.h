#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/FrameStats.h"

namespace cs {
class Engine;
}

namespace cs::app {

// The figures --stats prints at exit: the time of each frame the player saw and the slowest
// ones with their notes, peak memory, and the start time.
//
// The start time runs from the process's start to the end of the first frame of the first
// scene after the splash (the first that takes input: the shop on a second start, or the scene
// given with --scene; a first start waits in the splash for the privacy answer): in a window
// once that frame is shown, headless once its step has run.
class RunStats {
public:
    // `frames` says what a frame's time is, for the report's first line. In a window a frame
    // shows the scene active when it ends; headless, a step runs the scene it starts with.
    // `peakNow` reads the peak resident memory so far (by default the system's figure), after
    // each frame, so that the report can say which frame took it to its height.
    // `privateNow` reads the private resident memory (RssAnon) now, whose peak the report
    // gives beside it (the system keeps no peak of it).
    using PeakReader = std::function<std::optional<uint64_t>()>;
    RunStats(std::string frames, bool window, PeakReader peakNow = {}, PeakReader privateNow = {});

    // Around each frame: the scene it starts with, then its time and the engine's notes.
    void frameBegins(Engine& engine);
    void frameEnds(Engine& engine, double seconds);

    // The first interactive frame ends now, `age` seconds into the process (for tests).
    void setStart(double age, bool sinceProcessStart, std::string scene);

    const FrameStats& frames() const { return stats_; }
    std::string report() const;

private:
    std::string frames_;
    bool window_;
    FrameStats stats_;
    std::string sceneAtStart_;
    double frameAt_ = 0;
    struct Start {
        double seconds;
        bool sinceProcessStart;
        std::string scene;
    };
    std::optional<Start> start_;
    PeakReader peakNow_, privateNow_;
    struct Peak {
        uint64_t bytes = 0;
        int64_t frame = 0;
        double at = 0;
        std::string scene;
        std::vector<FrameNotes::Note> notes;  // what that frame did
    };
    Peak peak_, privatePeak_;
};

// "12.345 ms"
std::string milliseconds(double seconds);

}  // namespace cs::app
