#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace cs::app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    double seconds = -1;  // simulated seconds to run; < 0: until quit (headless default 10)
    std::string screenshot;
    uint64_t seed = 0;    // 0: from the clock
    bool seedGiven = false;
    std::string dataDir;
    std::string scene;
    std::string recordFile;
    std::string replayFile;
    bool dumpSettings = false;
    bool autoplay = false;
    std::string autoplayMode;  // the only mode autoplay takes; empty: every mode with a driver in turn
    // Ad network behaviour.
    std::optional<double> adsLatency, adsFillRate, adsShowFailRate;
    bool adsOffline = false;
    bool offline = false;  // the whole device offline
    bool stats = false;    // print frame times, memory and the start time at exit
};

inline constexpr double kMaxSeconds = 86400;    // a simulated day
inline constexpr double kMaxAdLatency = 600;     // what the ad network takes

// Parses the command line; on a bad argument returns nothing and fills `error`. Whole numbers
// are digits only; times and shares are plain decimals within their bounds; names and paths
// are not empty. Whether --scene names a scene is known once the scenes are registered
// (Session::checkScene).
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
// The files the run will write: each must be a file name in a folder that exists.
bool checkOutputPaths(const Options& options, std::string& error);
const char* usageText();
// The scenes --scene and a recorded input file may name, for the help.
std::string sceneList();

}  // namespace cs::app
