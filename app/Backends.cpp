#include "app/Backends.h"

#include <cstdio>
#include <cstdlib>

#include "app/DataDirs.h"
#include "engine/runtime/Engine.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/WindowPlace.h"
#include "sdk/ads/AdNetwork.h"

namespace cs::app {

std::unique_ptr<AudioDevice> makeDesktopAudio(const std::string& soundDir) { return std::make_unique<SdlAudio>(soundDir); }

Vec2 windowViewportSize() { return {720, 1280}; }

int runWindowLoop(Engine& engine, double seconds, const std::function<void()>& beforeFrame,
                  const std::function<void()>& afterFrame, const std::string& screenshot) {
    sdl::SdlAppOptions windowOptions;
    windowOptions.place = sdl::loadWindowPlace(engine.settings());
    windowOptions.pictureCacheDir = pictureCacheDir();
    sdl::SdlApp window(windowOptions);
    if (!window.ok()) {
        std::fprintf(stderr, "casestudio: cannot open a window (try --headless)\n");
        return 1;
    }
    engine.camera().screenSize = window.viewportSize();
    engine.setRenderer(&window.renderer());
    bool saved = screenshot.empty();
    window.run(engine, [&] {
        afterFrame();
        if (seconds >= 0 && engine.time().realTime + 1e-6 >= seconds) {
            if (!saved) saved = window.renderer().savePng(screenshot);
            engine.requestQuit();
        }
        beforeFrame();  // input queued now is applied by the next frame
    });
    if (!saved) saved = window.renderer().savePng(screenshot);
    engine.setRenderer(nullptr);
    sdl::saveWindowPlace(engine.settings(), window.place());
    return saved ? 0 : 1;
}

bool saveOffscreenScreenshot(Engine& engine, const std::string& path) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Vec2 size = engine.camera().screenSize;
    auto renderer = sdl::makeOffscreenRenderer(static_cast<int>(size.x), static_cast<int>(size.y));
    if (!renderer) {
        std::fprintf(stderr, "casestudio: no offscreen renderer for the screenshot\n");
        return false;
    }
    engine.setRenderer(renderer.get());
    engine.render();
    bool ok = renderer->savePng(path);
    engine.setRenderer(nullptr);
    if (!ok) std::fprintf(stderr, "casestudio: cannot write %s\n", path.c_str());
    return ok;
}

void configureAds(Engine&, const Options& options) {
    ads::AdNetwork& network = ads::AdNetwork::current();
    ads::AdNetworkConfig c = network.config();
    if (options.adsLatency) c.loadLatency = *options.adsLatency;
    if (options.adsFillRate) c.fillRate = *options.adsFillRate;
    if (options.adsShowFailRate) c.showFailRate = *options.adsShowFailRate;
    if (options.adsOffline) c.offline = true;
    network.configure(c);
}

}  // namespace cs::app
