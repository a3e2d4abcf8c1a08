#include "engine/sdl/SdlApp.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/sdl/SdlInit.h"

namespace cs::sdl {

namespace {
enum PointerKind { kDown, kMove, kUp };
constexpr int kTitleBarMargin = 64;  // the usable desktop still holds the window's frame
}  // namespace

SdlApp::SdlApp(SdlAppOptions options) : options_(std::move(options)) {
    const SdlAppOptions& o = options_;
    if (!ensureInitialised()) return;
    int w = o.width, h = o.height;
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, 720, 1280 + kTitleBarMargin};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 720, 1280 + kTitleBarMargin};
        WindowSize s = pickWindowSize(usable.w, usable.h - kTitleBarMargin);
        w = s.w;
        h = s.h;
    }
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    bool startFullScreen = false;
    if (o.place && !placeIsOnScreen(*o.place))
        logError("Window: the remembered place (" + std::to_string(o.place->width) + " x " + std::to_string(o.place->height) +
                 " at " + std::to_string(o.place->x) + ", " + std::to_string(o.place->y) +
                 ") is not on a display or does not fit one; the window opens in the middle instead");
    else if (o.place) {
        x = o.place->x;
        y = o.place->y;
        w = o.place->width;
        h = o.place->height;
        startFullScreen = o.place->fullScreen;
    }
    const bool showNow = !o.hidden && !o.rendererOnFirstFrame;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (showNow ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    window_ = SDL_CreateWindow(o.title.c_str(), x, y, w, h, flags);
    if (!window_) {
        logError(std::string("Window could not be opened: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    rememberWindowedPlace();
    renderer_ = std::make_unique<SdlRenderer>(nullptr, 1, 1, SdlRenderer::Target::Window, o.pictureRoot);
    updateViewport(nullptr);
    fullScreenPending_ = startFullScreen;
    if (!o.rendererOnFirstFrame && !openRenderer()) renderer_.reset();
}

bool SdlApp::openRenderer() {
    keepGraphicsLibraryLoaded();
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    sdl_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl_) {
        logError(std::string("Renderer could not be made: ") + SDL_GetError());
        failed_ = true;
        return false;
    }
    renderer_->attach(sdl_);
    if (!options_.hidden && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN)) SDL_ShowWindow(window_);
    updateViewport(nullptr);
    if (fullScreenPending_) setFullScreen(true);
    fullScreenPending_ = false;
    return true;
}

bool SdlApp::placeIsOnScreen(const WindowPlace& place) {
    if (place.width < kMinWidth || place.height < kMinHeight || place.width > kMaxSide || place.height > kMaxSide) return false;
    if (std::abs(place.x) > kFarthest || std::abs(place.y) > kFarthest) return false;
    // A good part of the window, its title bar included, must lie on one display: a display
    // that was unplugged since must not leave the window out of reach.
    constexpr int kGrip = 100;
    SDL_Rect top{place.x, place.y, place.width, std::min(place.height, kGrip)};
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect bounds, whole, overlap;
        if (SDL_GetDisplayBounds(d, &whole) != 0) continue;
        if (SDL_GetDisplayUsableBounds(d, &bounds) != 0) bounds = whole;
        // ... and the window must fit that display: a larger one cannot be shown or reached whole.
        if (SDL_IntersectRect(&top, &bounds, &overlap) && overlap.w >= std::min(kGrip, place.width) &&
            overlap.h >= std::min(kGrip, place.height) / 2 && place.width <= whole.w && place.height <= whole.h)
            return true;
    }
    return false;
}

void SdlApp::rememberWindowedPlace() {
    if (!window_ || fullScreen_ || minimised_) return;
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

WindowPlace SdlApp::place() const {
    WindowPlace p = windowed_;
    p.fullScreen = fullScreen_;
    return p;
}

void SdlApp::setFullScreen(bool on) {
    if (!window_ || on == fullScreen_) return;
    if (on) rememberWindowedPlace();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logError(std::string("Full screen could not be switched: ") + SDL_GetError());
        return;
    }
    fullScreen_ = on;
    updateViewport(nullptr);
}

void SdlApp::setPauseReason(Engine& engine, PauseReason reason, bool on) {
    pauseReasons_ = on ? pauseReasons_ | reason : pauseReasons_ & ~static_cast<unsigned>(reason);
    engine.setPaused(pauseReasons_ != 0);
}

SdlApp::~SdlApp() {
    renderer_.reset();  // its textures go before the SDL renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlApp::updateViewport(Engine* engine) {
    int ow = 0, oh = 0;
    if (!sdl_ || SDL_GetRendererOutputSize(sdl_, &ow, &oh) != 0) SDL_GetWindowSizeInPixels(window_, &ow, &oh);
    viewport_ = fitPortrait(ow, oh);
    if (renderer_) renderer_->placeInWindow({viewport_.x, viewport_.y, viewport_.w, viewport_.h}, kBars);
    if (engine) engine->camera().screenSize = viewportSize();
}

Vec2 SdlApp::outputPixels(int windowX, int windowY) const {
    // On high-DPI screens the output has more pixels than the window has points.
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (!sdl_ || SDL_GetRendererOutputSize(sdl_, &ow, &oh) != 0) {
        ow = ww;
        oh = wh;
    }
    return {static_cast<float>(windowX) * ow / std::max(1, ww), static_cast<float>(windowY) * oh / std::max(1, wh)};
}

void SdlApp::pointer(Engine& engine, int kind, int windowX, int windowY) {
    Vec2 out = outputPixels(windowX, windowY);
    Vec2 p = toViewport(viewport_, out);
    switch (kind) {
    case kDown:
        if (!insideViewport(viewport_, out)) return;  // a press on the bars is no tap
        pointerDown_ = true;
        engine.input().pointerDown(p);
        break;
    case kMove:
        engine.input().pointerMove(p);
        break;
    case kUp:
        if (!pointerDown_) return;
        pointerDown_ = false;
        engine.input().pointerUp(p);
        break;
    }
}

void SdlApp::handleEvent(Engine& engine, const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        setPauseReason(engine, kBackground, true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setPauseReason(engine, kBackground, false);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: setPauseReason(engine, kUnfocused, true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setPauseReason(engine, kUnfocused, false); break;
        case SDL_WINDOWEVENT_HIDDEN: setPauseReason(engine, kHidden, true); break;
        case SDL_WINDOWEVENT_SHOWN: setPauseReason(engine, kHidden, false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            setPauseReason(engine, kMinimised, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            setPauseReason(engine, kMinimised, false);
            break;
        case SDL_WINDOWEVENT_MOVED: rememberWindowedPlace(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            updateViewport(&engine);
            rememberWindowedPlace();
            break;
        default: break;
        }
        break;
    case SDL_KEYDOWN:
        if (e.key.repeat) break;  // a held key is one press
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) engine.input().pressBack();
        else if (e.key.keysym.sym == SDLK_F11) setFullScreen(!fullScreen_);
        break;
    // Touch comes as mouse events too (SDL's touch-to-mouse); finger events are left alone so
    // that each touch counts once.
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) pointer(engine, kDown, e.button.x, e.button.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) pointer(engine, kUp, e.button.x, e.button.y);
        break;
    case SDL_MOUSEMOTION:
        pointer(engine, kMove, e.motion.x, e.motion.y);
        break;
    default:
        break;
    }
}

bool SdlApp::frame(Engine& engine, const std::function<void()>& afterFrame) {
    if (!ok()) return false;
    engine.setRenderer(renderer_.get());
    if (engine.camera().screenSize != viewportSize()) engine.camera().screenSize = viewportSize();

    SDL_Event e;
    // While minimised there is nothing to show: sleep until something happens.
    if (minimised_ && SDL_WaitEventTimeout(&e, 100)) handleEvent(engine, e);
    while (SDL_PollEvent(&e)) handleEvent(engine, e);
    if (closed_ || engine.quitRequested()) return false;

    // Each part of a frame that stands out is noted, for --stats.
    constexpr double kNotable = 0.004;
    FrameNotes& notes = engine.frameNotes();
    engine.scenes().setLoadGate([this] { return loadWaits(); });
    {
        NoteTime stepped(notes, "stepped", kNotable);
        stepWhatIsDue(engine);
    }
    engine.scenes().setLoadGate({});
    followScenes(engine);
    if (!sdl_ && !openRenderer()) return false;
    if (engine.quitRequested()) return false;
    if (sceneToShow_) {
        NoteTime pictures(notes, "scene pictures made ready", kNotable);
        sceneToShow_ = false;
        const std::string& scene = engine.scenes().activeName();
        renderer_->nextScene(scene, engine.scenes().pictureVariants(scene));
    }
    if (renderer_->takeInPictures()) notes.add("baked pictures sent", -1);
    if (minimised_) return true;
    {
        NoteTime drawn(notes, "drawn", kNotable);
        engine.render();
    }
    if (afterFrame) afterFrame();
    NoteTime shown(notes, "shown (the GPU finishing)", kNotable);
    renderer_->present();
    anyShown_ = true;
    return true;
}

void SdlApp::followScenes(Engine& engine) {
    SceneManager& scenes = engine.scenes();
    if (scenes.announcements() != announcementsSeen_) {  // the overlay is up: the next scene's pictures now
        announcementsSeen_ = scenes.announcements();
        renderer_->expectScene(scenes.announced(), scenes.pictureVariants(scenes.announced()), scenes.covered());
    }
    if (scenes.loads() != loadsSeen_) {
        loadsSeen_ = scenes.loads();
        sceneToShow_ = true;
        // Read meanwhile when the graphics driver is still to load (the first frame).
        if (!sdl_) renderer_->readAhead(scenes.activeName(), scenes.pictureVariants(scenes.activeName()));
    }
}

bool SdlApp::loadWaits() {
    // Nothing waits before the first frame is shown: a start shows its first scene at once.
    if (!anyShown_ || !sdl_ || !renderer_->expectedPicturesOnTheirWay()) {
        loadWaitingSince_ = 0;
        return false;
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    if (loadWaitingSince_ == 0) loadWaitingSince_ = now;
    const double waited = static_cast<double>(now - loadWaitingSince_) / static_cast<double>(SDL_GetPerformanceFrequency());
    if (waited < kMaxLoadWaitSeconds) return true;
    loadWaitingSince_ = 0;
    return false;
}

void SdlApp::stepWhatIsDue(Engine& engine) {
    uint64_t now = SDL_GetPerformanceCounter();
    const bool first = lastCounter_ == 0;
    if (first) {
        // The first frame steps once, so that a scene that hands over at once (the splash
        // on a later start) is never drawn, nor its pictures made.
        lastCounter_ = now;
        accumulator_ = kStep;
    }
    double elapsed = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    if (engine.paused()) {
        accumulator_ = 0;  // no catching up after a pause
        return;
    }
    accumulator_ = std::min(accumulator_ + elapsed, static_cast<double>(kStep) * kMaxStepsPerFrame);
    // A frame that arrives a hair early (vsync jitter) still steps.
    bool handedOver = false;
    while (accumulator_ + 1e-4 >= kStep) {
        const uint64_t loads = engine.scenes().loads();
        engine.step(kStep);
        accumulator_ -= kStep;
        // The scene handed over to in the first frame steps once too before it is drawn: the
        // first frame shows it started (its loading overlay put away) and ready for a tap.
        if (first && !handedOver && engine.scenes().loads() != loads) {
            handedOver = true;
            accumulator_ += kStep;
        }
    }
    accumulator_ = std::max(0.0, accumulator_);
}

void SdlApp::run(Engine& engine, const std::function<void()>& afterFrame) {
    while (frame(engine, afterFrame)) {
    }
    // The window's buffer is undefined once shown: draw the last frame again, unshown, so that
    // it can still be read back (a screenshot at exit).
    if (ok() && sdl_ && engine.renderer() == renderer_.get()) engine.render();
    if (engine.renderer() == renderer_.get()) engine.setRenderer(nullptr);
}

}  // namespace cs::sdl
