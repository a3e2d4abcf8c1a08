#include "engine/sdl/SdlApp.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/sdl/SdlInit.h"

namespace cs::sdl {

namespace {
enum PointerKind { kDown, kMove, kUp };
constexpr int kTitleBarMargin = 64;  // the usable desktop still holds the window's frame
}  // namespace

SdlApp::SdlApp(SdlAppOptions options) {
    if (!ensureInitialised()) return;
    int w = options.width, h = options.height;
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, 720, 1280 + kTitleBarMargin};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 720, 1280 + kTitleBarMargin};
        WindowSize s = pickWindowSize(usable.w, usable.h - kTitleBarMargin);
        w = s.w;
        h = s.h;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        logError(std::string("Window could not be opened: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    sdl_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl_) {
        logError(std::string("Renderer could not be made: ") + SDL_GetError());
        return;
    }
    updateViewport(nullptr);
    renderer_ = std::make_unique<SdlRenderer>(sdl_, viewport_.w, viewport_.h);
    if (!renderer_->ok()) renderer_.reset();
}

SdlApp::~SdlApp() {
    renderer_.reset();  // its textures go before the SDL renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlApp::updateViewport(Engine* engine) {
    int ow = 0, oh = 0;
    if (!sdl_ || SDL_GetRendererOutputSize(sdl_, &ow, &oh) != 0) SDL_GetWindowSize(window_, &ow, &oh);
    viewport_ = fitPortrait(ow, oh);
    if (renderer_) renderer_->resize(viewport_.w, viewport_.h);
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
        engine.setPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        engine.setPaused(false);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.setPaused(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.setPaused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            engine.setPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            minimised_ = false;
            engine.setPaused(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: updateViewport(&engine); break;
        default: break;
        }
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

    uint64_t now = SDL_GetPerformanceCounter();
    if (lastCounter_ == 0) lastCounter_ = now;
    double elapsed = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    if (engine.paused()) {
        accumulator_ = 0;  // no catching up after a pause
    } else {
        accumulator_ = std::min(accumulator_ + elapsed, static_cast<double>(kStep) * kMaxStepsPerFrame);
        // A frame that arrives a hair early (vsync jitter) still steps.
        while (accumulator_ + 1e-4 >= kStep) {
            engine.step(kStep);
            accumulator_ -= kStep;
        }
        accumulator_ = std::max(0.0, accumulator_);
    }
    if (engine.quitRequested()) return false;
    if (minimised_) return true;
    engine.render();
    if (afterFrame) afterFrame();
    renderer_->presentTo({viewport_.x, viewport_.y, viewport_.w, viewport_.h}, kBars);
    return true;
}

void SdlApp::run(Engine& engine, const std::function<void()>& afterFrame) {
    while (frame(engine, afterFrame)) {
    }
    if (engine.renderer() == renderer_.get()) engine.setRenderer(nullptr);
}

}  // namespace cs::sdl
