/*
 * Connects the browser page to the engine. The page's resize, pointer and visibility events arrive
 * through exported C functions and go to the app registered in thePage, while the browser's frame
 * loop turns elapsed time into fixed engine steps and then renders. Scene loads pass through a
 * gate that asks the page for the packs still needed.
 */
#include "engine/web/WebApp.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneManager.h"
#include "engine/web/WebBridge.h"

namespace cs::web {

namespace {
WebApp* thePage = nullptr;  // the page's events reach the app through plain exported functions
}

WebApp::WebApp(Engine& engine) : engine_(engine) {
    // Must be set before csPageLayout(), whose size report comes back through cs_web_resize and
    // would otherwise find no app.
    thePage = this;
    engine_.setRenderer(&renderer_);
    if (renderer_.ok()) csPageLayout();
    engine_.scenes().setLoadGate([this] {
        const std::string& next = engine_.scenes().pendingName();
        if (csPageSceneReady(next.c_str())) return false;
        csPageWantScene(next.c_str());
        return true;
    });
}

WebApp::~WebApp() {
    // The gate's lambda holds this object's address, so it is taken out before the app is gone.
    engine_.scenes().setLoadGate({});
    if (thePage == this) thePage = nullptr;
    if (engine_.renderer() == &renderer_) engine_.setRenderer(nullptr);
}

void WebApp::start() { emscripten_set_main_loop_arg(&WebApp::loop, this, 0, 0); }

void WebApp::loop(void* app) { static_cast<WebApp*>(app)->frame(); }

void WebApp::resize(int width, int height) {
    renderer_.resize(width, height);
    engine_.camera().screenSize = renderer_.size();
}

void WebApp::pointer(Pointer kind, float x, float y) {
    Vec2 p{x, y};
    switch (kind) {
    case Pointer::Down:
        pointerDown_ = true;
        engine_.input().pointerDown(p);
        break;
    case Pointer::Move: engine_.input().pointerMove(p); break;
    case Pointer::Up:
        if (!pointerDown_) return;
        pointerDown_ = false;
        engine_.input().pointerUp(p);
        break;
    }
}

void WebApp::setHidden(bool hidden) {
    engine_.setPaused(hidden);
    engine_.audio().pauseAll(hidden);
}

void WebApp::frame() {
    SceneManager& scenes = engine_.scenes();
    if (scenes.announcements() != announcementsSeen_) {
        announcementsSeen_ = scenes.announcements();
        csPageWantScene(scenes.announced().c_str());
    }
    double now = emscripten_get_now() / 1000.0;
    // last_ starts at -1, so the first frame counts as one step instead of the page's whole
    // running time.
    double elapsed = last_ < 0 ? kStep : now - last_;
    last_ = now;
    if (engine_.paused()) {
        accumulator_ = 0;  // no catching up after a pause
    } else {
        // A stall of 0.5 s is cut to 5/60 s, about 0.083, so at most five steps run.
        accumulator_ = std::min(accumulator_ + elapsed, kStep * kMaxStepsPerFrame);
        // A frame that arrives a hair early (display jitter) still steps.
        while (accumulator_ + 1e-4 >= kStep) {
            engine_.step(static_cast<float>(kStep));
            accumulator_ -= kStep;
        }
        // An early step can leave a slightly negative rest: 0.0166 less one step is about
        // -0.00007, which becomes 0.
        accumulator_ = std::max(0.0, accumulator_);
    }
    engine_.render();
    if (!ready_) {
        ready_ = true;
        csPageReady();
    }
    csPageFrame();
}

}  // namespace cs::web

// ---- the page's events ----
extern "C" {

EMSCRIPTEN_KEEPALIVE void cs_web_resize(int width, int height) {
    if (cs::web::thePage) cs::web::thePage->resize(width, height);
}

EMSCRIPTEN_KEEPALIVE void cs_web_pointer(int kind, float x, float y) {
    if (cs::web::thePage && kind >= 0 && kind <= 2)
        cs::web::thePage->pointer(static_cast<cs::web::WebApp::Pointer>(kind), x, y);
}

EMSCRIPTEN_KEEPALIVE void cs_web_hidden(int hidden) {
    if (cs::web::thePage) cs::web::thePage->setHidden(hidden != 0);
}
}
