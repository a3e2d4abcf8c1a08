#include "engine/sdl/SceneHold.h"

#include <SDL.h>

#include <cstdio>

#include "engine/render/PreparePictures.h"
#include "engine/runtime/Engine.h"
#include "engine/sdl/PictureTrace.h"
#include "engine/sdl/SdlRenderer.h"

namespace cs::sdl {

namespace {

double secondsSince(uint64_t counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The GPU (a software one, here) sends new pictures on and starts on their first use only when
// the frame is finished; a held frame is finished off the screen, so that the frame shown after
// the hold does not pay for what arrived during it.
void finishOnGpu(SdlRenderer& renderer) {
    using Finish = void (*)();
    static Finish finish = SDL_GL_GetCurrentContext() ? reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish")) : nullptr;
    SDL_RenderFlush(renderer.sdl());
    if (finish) finish();
}

}  // namespace

void SceneHold::prepareNewScene(Engine& engine, SdlRenderer& renderer) {
    SceneManager& scenes = engine.scenes();
    uint64_t loads = scenes.loads();
    newScene_ = loads != loadsSeen_;
    if (newScene_) {
        loadsSeen_ = loads;
        renderer.nextScene(scenes.activeName());
        preparePictures(engine, renderer);
    }
    if (scenes.announcements() != announcementsSeen_) {  // the overlay is up: the next scene's pictures now
        announcementsSeen_ = scenes.announcements();
        renderer.expectScene(scenes.announced());
    }
}

bool SceneHold::delaysLoad(SdlRenderer& renderer) {
    const bool wait = anyShown_ && renderer.expectedPicturesOnTheirWay() &&
                      (delayingSince_ == 0 || secondsSince(delayingSince_) < kMaxLoadWaitSeconds);
    if (!wait) {
        if (delayingSince_ != 0 && pictureTracing())
            std::fprintf(stderr, "pictures: the load waited %.1f ms for the pictures asked for ahead\n", secondsSince(delayingSince_) * 1000);
        delayingSince_ = 0;
        return false;
    }
    if (delayingSince_ == 0) delayingSince_ = SDL_GetPerformanceCounter();
    return true;
}

bool SceneHold::waitsWithoutDrawing(SdlRenderer& renderer) {
    bool toCome = renderer.takeInPictures();
    return active_ && toCome && secondsSince(since_) < kMaxSeconds;
}

bool SceneHold::holdsBack(SdlRenderer& renderer) {
    bool missing = renderer.missedPictures() > 0;
    if (!active_) {
        if (!newScene_ || !missing) return false;
        newScene_ = false;
        active_ = true;
        since_ = SDL_GetPerformanceCounter();
        heldFrames_ = 0;
    }
    double held = secondsSince(since_);
    if (missing && held < kMaxSeconds) {
        ++heldFrames_;
        finishOnGpu(renderer);
        return true;
    }
    active_ = false;
    if (pictureTracing())
        std::fprintf(stderr, "pictures: held %.1f ms over %d frames%s, %.1f ms made on the main thread so far, %.1f MB kept\n",
                     held * 1000, heldFrames_, missing ? " (gave up waiting)" : "", renderer.stats().rasterSeconds * 1000,
                     static_cast<double>(renderer.stats().pictureBytes) / (1 << 20));
    return false;
}

}  // namespace cs::sdl
