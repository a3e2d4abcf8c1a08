#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/WindowPlace.h"

namespace cs {
class Engine;
}

namespace cs::sdl {

struct SdlAppOptions {
    std::string title = "Case Studio";
    int width = 0, height = 0;  // window size in screen points; 0: fit the desktop
    bool vsync = true;
    bool hidden = false;        // no window on screen (a run driven by a script)
    // A place remembered from an earlier run; used when it still lies on a display.
    std::optional<WindowPlace> place = std::nullopt;
    // The pictures baked with the build (see PictureAtlases; empty: drawn from their files).
    std::string pictureRoot = {};
    // The renderer (and the graphics driver it loads, a good part of a start) is made in the
    // first frame, after its steps, while the first scene's baked pictures are read on a
    // thread of their own; the window is shown then. Until then renderer().sdl() is null.
    bool rendererOnFirstFrame = false;
};

// The desktop window: a resizable, high-DPI portrait window that shows the 9:16 viewport
// letterboxed, turns mouse (and touch, which SDL also reports as mouse) into Input events in
// viewport pixels and Escape (or a phone's back button) into the back key, toggles full screen
// with F11, pauses the engine (its time and sound) while the window has lost focus, is
// minimised or hidden, or the app is in the background, and runs the frame loop: fixed 60 Hz
// steps, one render per frame. A scene's baked pictures are read while its load is announced
// (the loading overlay is up) and sent to the GPU a page a frame; the load waits for them, up
// to kMaxLoadWaitSeconds, while the scene on show goes on.
class SdlApp {
public:
    explicit SdlApp(SdlAppOptions options = {});
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    bool ok() const { return renderer_ != nullptr && !failed_; }
    // The viewport in pixels: what the engine's camera and EngineConfig::screenSize should be.
    Vec2 viewportSize() const { return {static_cast<float>(viewport_.w), static_cast<float>(viewport_.h)}; }
    const Viewport& viewport() const { return viewport_; }
    SdlRenderer& renderer() { return *renderer_; }
    SDL_Window* window() const { return window_; }

    // Runs until the window is closed or the engine asks to quit; afterFrame runs after each
    // frame is drawn (before it is shown), e.g. to save a screenshot.
    void run(Engine& engine, const std::function<void()>& afterFrame = {});
    // One pass of the loop: events, the steps that are due, render, present. False once quitting.
    bool frame(Engine& engine, const std::function<void()>& afterFrame = {});
    // One window event: pointer, pause, resize or quit.
    void handleEvent(Engine& engine, const SDL_Event& event);
    bool closed() const { return closed_; }

    void setFullScreen(bool on);
    bool fullScreen() const { return fullScreen_; }
    // The place to remember: the last windowed place and size, and full screen or not.
    WindowPlace place() const;
    // Whether a remembered place shows enough of the window on one of the displays.
    static bool placeIsOnScreen(const WindowPlace& place);

    static constexpr float kStep = 1.f / 60.f;
    static constexpr int kMaxStepsPerFrame = 5;  // after a stall, drop time rather than race
    static constexpr Color kBars = Color::rgb(0x3B2E5A);
    // Long enough for any scene's pictures, short enough that a slow disk never keeps the
    // player under the overlay for long.
    static constexpr double kMaxLoadWaitSeconds = 2.0;

private:
    // Makes the SDL renderer (GL, else SDL's software one) and shows the window; false after
    // logging why when there is none.
    bool openRenderer();
    // The fixed steps the time since the last frame owes, none while the game is paused.
    void stepWhatIsDue(Engine& engine);
    void updateViewport(Engine* engine);
    Vec2 outputPixels(int windowX, int windowY) const;
    void pointer(Engine& engine, int kind, int windowX, int windowY);
    // Whether a load asked for now waits for the announced scene's pictures.
    bool loadWaits();
    // The scenes announced and loaded since the last frame, told to the renderer.
    void followScenes(Engine& engine);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    Viewport viewport_;
    enum PauseReason : unsigned { kUnfocused = 1, kMinimised = 2, kHidden = 4, kBackground = 8 };
    void setPauseReason(Engine& engine, PauseReason reason, bool on);
    void rememberWindowedPlace();

    SdlAppOptions options_;
    bool failed_ = false;             // no renderer could be made
    bool fullScreenPending_ = false;  // switched on once the renderer is made
    bool closed_ = false;
    bool minimised_ = false;
    bool fullScreen_ = false;
    unsigned pauseReasons_ = 0;
    WindowPlace windowed_;
    bool pointerDown_ = false;
    uint64_t lastCounter_ = 0;
    double accumulator_ = 0;
    uint64_t loadsSeen_ = 0, announcementsSeen_ = 0;
    bool sceneToShow_ = false;     // loaded, its pictures not made ready yet (no renderer yet)
    bool anyShown_ = false;
    uint64_t loadWaitingSince_ = 0;  // performance counter when a load began to wait, 0: none waits
};

}  // namespace cs::sdl
