#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace cs {
class Engine;
class AudioDevice;
}

namespace cs::app {

class RunStats;

// What only a window or a screenshot needs: SDL and its backends (Backends.h), in a module of
// their own beside the game, loaded the first time a run asks for them. A headless run never
// loads SDL and the ninety libraries it brings.
struct WindowSide {
    std::unique_ptr<AudioDevice> (*makeDesktopAudio)(const std::string& soundDir);
    Vec2 (*windowViewportSize)();
    int (*runWindowLoop)(Engine& engine, double seconds, const std::function<void()>& beforeFrame,
                         const std::function<void()>& afterFrame, const std::string& screenshot, RunStats* stats);
    bool (*saveOffscreenScreenshot)(Engine& engine, const std::string& path);
    // The player's save folder (SDL's for this organisation and game), empty when there is none.
    std::string (*prefPath)(const char* organisation, const char* game);
};

// The module's entry point, by this name.
inline constexpr const char* kWindowSideEntry = "casestudio_window_side";
using WindowSideEntry = const WindowSide* (*)();

// Loads the module on first use; null, with the reason on standard error, when it cannot be.
const WindowSide* windowSide();

}  // namespace cs::app
