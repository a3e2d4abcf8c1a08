#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/core/Math.h"

namespace cs {
class Engine;
class AudioDevice;
}

namespace cs::app {

class RunStats;

// The glue between a session and the SDL backends and SDK stand-ins.
std::unique_ptr<AudioDevice> makeDesktopAudio(const std::string& soundDir);
Vec2 windowViewportSize();
// Runs frames in a window until the player quits (or `seconds` of simulated time pass when
// seconds >= 0); writes a screenshot of the last frame when asked. With `stats`, times each
// pass of the frame loop and notes what the renderer did in it.
int runWindowLoop(Engine& engine, double seconds, const std::function<void()>& beforeFrame,
                  const std::function<void()>& afterFrame, const std::string& screenshot, RunStats* stats = nullptr);
// Renders the current scene offscreen at the reference size and writes a PNG.
bool saveOffscreenScreenshot(Engine& engine, const std::string& path);
// Applies the ad network settings of the command line.
void configureAds(Engine& engine, const Options& options);

}  // namespace cs::app
