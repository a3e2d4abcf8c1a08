#include "app/Backends.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/RunStats.h"

#include "app/DataDirs.h"
#include "engine/runtime/Engine.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/WindowPlace.h"

namespace cs::app {

std::unique_ptr<AudioDevice> makeDesktopAudio(const std::string& soundDir) {
    auto audio = std::make_unique<SdlAudio>(soundDir);
    audio->decodeInBackground();  // a frame that starts the music does not wait for it
    return audio;
}

Vec2 windowViewportSize() { return {720, 1280}; }

namespace {

// The renderer's time spent rasterising pictures, where it keeps one; -1 where it counts them only.
template <class Stats>
double rasterSeconds(const Stats& s) {
    if constexpr (requires { s.rasterSeconds; }) return static_cast<double>(s.rasterSeconds);
    else return -1;
}

// What the renderer did in a pass of the frame loop, from its running counts.
void noteRendererWork(FrameNotes& notes, const sdl::SdlRenderer::Stats& now, const sdl::SdlRenderer::Stats& before) {
    if (int pictures = now.pictureRasters - before.pictureRasters; pictures > 0) {
        // Time on this thread only: pictures made on the renderer's worker cost the frame nothing.
        const double seconds = rasterSeconds(now) < 0 ? -1 : rasterSeconds(now) - rasterSeconds(before);
        notes.add("pictures rasterised " + std::to_string(pictures), seconds > 0 ? seconds : -1);
    }
    if (int labels = now.textRenders - before.textRenders; labels > 0) notes.add("labels rendered " + std::to_string(labels), -1);
    if (int64_t pixels = now.uploadedPixels - before.uploadedPixels; pixels > 0)
        notes.add("generated pictures uploaded " + std::to_string(pixels) + " px", -1);
}

}  // namespace

int runWindowLoop(Engine& engine, double seconds, const std::function<void()>& beforeFrame,
                  const std::function<void()>& afterFrame, const std::string& screenshot, RunStats* stats) {
    sdl::SdlAppOptions windowOptions;
    windowOptions.place = sdl::loadWindowPlace(engine.settings());
    windowOptions.pictureRoot = findDataDirs().pictures;
    windowOptions.rendererOnFirstFrame = true;  // the shop's pictures are read while the driver loads
    sdl::SdlApp window(windowOptions);
    if (!window.ok()) {
        std::fprintf(stderr, "casestudio: cannot open a window (try --headless)\n");
        return 1;
    }
    engine.camera().screenSize = window.viewportSize();
    engine.setRenderer(&window.renderer());
    bool saved = screenshot.empty();
    bool shown = false;  // the pass showed its frame (a pass that holds a new scene back does not)
    auto passDone = [&] {
        shown = true;
        afterFrame();
        if (seconds >= 0 && engine.time().realTime + 1e-6 >= seconds) {
            if (!saved) saved = window.renderer().savePng(screenshot);
            engine.requestQuit();
        }
        beforeFrame();  // input queued now is applied by the next frame
    };
    // A frame's time runs from the frame shown before it to its own showing: passes that show
    // nothing are part of the wait the player sees.
    sdl::SdlRenderer::Stats counted = window.renderer().stats();
    auto start = std::chrono::steady_clock::now();
    bool pausedMeanwhile = false;  // minimised or in the background: nobody waited
    if (stats) stats->frameBegins(engine);
    for (bool more = true; more;) {
        shown = false;
        more = window.frame(engine, passDone);
        pausedMeanwhile |= engine.paused();
        if (!stats || !more || !shown) continue;  // the pass that quits shows nothing
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const sdl::SdlRenderer::Stats now = window.renderer().stats();
        noteRendererWork(engine.frameNotes(), now, counted);
        counted = now;
        if (!pausedMeanwhile) stats->frameEnds(engine, took);
        pausedMeanwhile = false;
        start = std::chrono::steady_clock::now();
        stats->frameBegins(engine);
    }
    if (!window.ok()) {  // the first frame found no renderer (said in the log)
        engine.setRenderer(nullptr);
        std::fprintf(stderr, "casestudio: cannot open a window (try --headless)\n");
        return 1;
    }
    if (!saved) saved = window.renderer().savePng(screenshot);
    engine.setRenderer(nullptr);
    sdl::saveWindowPlace(engine.settings(), window.place());
    if (!saved) std::fprintf(stderr, "casestudio: --screenshot: cannot write %s\n", screenshot.c_str());
    return saved ? 0 : 2;
}

bool saveOffscreenScreenshot(Engine& engine, const std::string& path) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Vec2 size = engine.camera().screenSize;
    auto renderer = sdl::makeOffscreenRenderer(static_cast<int>(size.x), static_cast<int>(size.y), findDataDirs().pictures);
    if (!renderer) {
        std::fprintf(stderr, "casestudio: no offscreen renderer for the screenshot\n");
        return false;
    }
    const std::string& scene = engine.scenes().activeName();
    renderer->nextScene(scene, engine.scenes().pictureVariants(scene));
    engine.setRenderer(renderer.get());
    engine.render();
    bool ok = renderer->savePng(path);
    engine.setRenderer(nullptr);
    if (!ok) std::fprintf(stderr, "casestudio: --screenshot: cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace cs::app
