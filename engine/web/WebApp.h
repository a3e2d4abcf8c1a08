#pragma once
#include <cstdint>

#include "engine/web/WebRenderer.h"

namespace cs {
class Engine;
}

namespace cs::web {

// The page's frame loop: one pass per animation frame of the browser, fixed 60 Hz steps, one
// render, then the page's own per-frame work. The page tells it the canvas size, the pointer and
// whether the tab is hidden (which pauses the engine as a minimised window does on the desktop).
// A scene load waits, the scene on show going on, until the packs the new scene draws from are
// open; an announced load has its packs fetched next. One app per page.
class WebApp {
public:
    explicit WebApp(Engine& engine);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    bool ok() const { return renderer_.ok(); }
    // Starts the browser's frame loop; returns at once, the loop goes on after main.
    void start();

    void resize(int width, int height);
    enum class Pointer { Down, Move, Up };
    void pointer(Pointer kind, float x, float y);
    void setHidden(bool hidden);

    static constexpr double kStep = 1.0 / 60.0;
    static constexpr int kMaxStepsPerFrame = 5;  // after a stall, drop time rather than race

private:
    static void loop(void* app);
    void frame();

    Engine& engine_;
    WebRenderer renderer_;
    double last_ = -1;
    double accumulator_ = 0;
    bool pointerDown_ = false;
    bool ready_ = false;
    uint64_t announcementsSeen_ = 0;
};

}  // namespace cs::web
