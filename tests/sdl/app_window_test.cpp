// The desktop window: the 9:16 viewport letterboxed in any window, pointer events in viewport
// pixels, the back key, full screen, pause on focus loss, minimise and hiding, and quitting.
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlApp.h"

using namespace cs;
using namespace cs::sdl;

namespace {

// Checks the arithmetic that fits a 9:16 viewport into a window, then drives a hidden app window
// by handing it hand-made SDL events. Pointer and key events become engine input that is read
// after the next engine step, while pausing, full screen and closing are checked straight after
// the event. Frames run as many steps as real time calls for, so the tests that watch frames sleep
// first.
struct FitCase {
    int outW, outH;
    Viewport expected;
};

class Letterboxing : public ::testing::TestWithParam<FitCase> {};

TEST_P(Letterboxing, LargestCentredPortraitRectangle) {
    FitCase k = GetParam();
    Viewport v = fitPortrait(k.outW, k.outH);
    EXPECT_EQ(v.x, k.expected.x);
    EXPECT_EQ(v.y, k.expected.y);
    EXPECT_EQ(v.w, k.expected.w);
    EXPECT_EQ(v.h, k.expected.h);
}

// Sizes are cut to whole pixels: 1080 x 9 / 16 = 607.5 becomes 607, and the left bar (1920 - 607)
// / 2 = 656.5 becomes 656. An empty window still yields a 1 x 1 viewport, never a zero size.
INSTANTIATE_TEST_SUITE_P(Cases, Letterboxing,
                         ::testing::Values(FitCase{720, 1280, {0, 0, 720, 1280}},    // exact
                                           FitCase{1000, 1280, {140, 0, 720, 1280}}, // wide: bars at the sides
                                           FitCase{720, 1500, {0, 110, 720, 1280}},  // tall: bars top and bottom
                                           FitCase{1920, 1080, {656, 0, 607, 1080}}, // landscape desktop
                                           FitCase{0, 0, {0, 0, 1, 1}}));           // minimised

TEST(Letterbox, PointsBecomeViewportPixelsWithYUp) {
    Viewport v{140, 20, 720, 1280};
    // 1300 is 20 + 1280, the viewport's bottom edge in window terms, where y runs down.
    Vec2 bottomLeft = toViewport(v, {140, 1300});
    EXPECT_FLOAT_EQ(bottomLeft.x, 0);
    EXPECT_FLOAT_EQ(bottomLeft.y, 0);
    Vec2 p = toViewport(v, {240, 220});
    EXPECT_FLOAT_EQ(p.x, 100);
    EXPECT_FLOAT_EQ(p.y, 1080);  // 200 below the top of a 1280 tall viewport
    EXPECT_TRUE(insideViewport(v, {500, 600}));
    EXPECT_FALSE(insideViewport(v, {100, 600}));  // on the left bar
    EXPECT_FALSE(insideViewport(v, {500, 10}));   // above the viewport
}

TEST(Letterbox, FirstWindowFitsTheDesktop) {
    struct Case {
        int usableW, usableH, w, h;
    };
    // The results all keep 9:16. The largest desktop still gets 720 x 1280, and one of 200 x 200
    // gets 360 x 640 although that doesn't fit, so the choice has both a ceiling and a floor.
    for (Case k : {Case{2560, 1400, 720, 1280}, Case{1920, 1000, 540, 960}, Case{1366, 700, 360, 640},
                   Case{1280, 850, 450, 800}, Case{200, 200, 360, 640}}) {
        WindowSize s = pickWindowSize(k.usableW, k.usableH);
        EXPECT_EQ(s.w, k.w) << k.usableW << "x" << k.usableH;
        EXPECT_EQ(s.h, k.h) << k.usableW << "x" << k.usableH;
    }
}

class AppWindow : public ::testing::Test {
protected:
    // 450 x 900 is taller than 9:16: the viewport is 450 x 800 with bars of 50 above and below,
    // which gives the bar test something to press.
    SdlApp app{SdlAppOptions{.width = 450, .height = 900, .vsync = false, .hidden = true}};
    // Declared after app so that it is destroyed first: after a frame the engine points at the
    // renderer that app owns.
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        ASSERT_TRUE(app.ok());
        EngineConfig c;
        // The viewport's size, not the window's, so that the camera and the pointer positions
        // share the same pixels.
        c.screenSize = app.viewportSize();
        engine = std::make_unique<Engine>(std::move(c));
    }
    // Window points of a viewport pixel (y up), through the letterbox.
    SDL_Event mouse(Uint32 type, Vec2 viewportPx, Uint32 which = 0) {
        const Viewport& v = app.viewport();
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(app.window(), &ww, &wh);
        SDL_GetRendererOutputSize(app.renderer().sdl(), &ow, &oh);
        // Events are in window points but the viewport is in output pixels, and the two differ on
        // high-density screens.
        float sx = static_cast<float>(ww) / ow, sy = static_cast<float>(wh) / oh;
        SDL_Event e{};
        e.type = type;
        // Undoes the letterbox and turns y over. With a 450 x 800 viewport at (0,50) and scale 1,
        // (100,600) becomes (100,250). Cutting to whole points loses a little, which is why the
        // tests allow 2 pixels.
        int x = static_cast<int>((viewportPx.x + v.x) * sx), y = static_cast<int>((v.h - viewportPx.y + v.y) * sy);
        // SDL_Event is a union and the two kinds keep x and y in different places, so the member
        // written must match the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        return e;
    }
    SDL_Event windowEvent(Uint8 kind) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        return e;
    }
};

TEST_F(AppWindow, ViewportIsPortraitAndTheCameraUsesIt) {
    Vec2 v = app.viewportSize();
    EXPECT_NEAR(v.x / v.y, 9.f / 16.f, 0.01f);
    EXPECT_EQ(engine->camera().screenSize, v);
}

TEST_F(AppWindow, MouseAndTouchArriveOnceInViewportPixels) {
    app.handleEvent(*engine, mouse(SDL_MOUSEBUTTONDOWN, {100, 600}));
    engine->step(SdlApp::kStep);
    EXPECT_TRUE(engine->input().pointerPressed());
    EXPECT_NEAR(engine->input().pointerPosition().x, 100, 2);
    EXPECT_NEAR(engine->input().pointerPosition().y, 600, 2);

    // A finger is reported twice by SDL: as a finger and as the mouse (which = touch). One counts.
    SDL_Event finger{};
    finger.type = SDL_FINGERUP;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    app.handleEvent(*engine, finger);
    engine->step(SdlApp::kStep);
    // The finger event alone must not lift the pointer that the mouse put down.
    EXPECT_TRUE(engine->input().pointerHeld());
    app.handleEvent(*engine, mouse(SDL_MOUSEMOTION, {150, 500}, SDL_TOUCH_MOUSEID));
    app.handleEvent(*engine, mouse(SDL_MOUSEBUTTONUP, {150, 500}, SDL_TOUCH_MOUSEID));
    engine->step(SdlApp::kStep);
    EXPECT_TRUE(engine->input().pointerReleased());
    // Just the move and the release that came as mouse events; a finger event counted as well
    // would make it more.
    EXPECT_EQ(engine->input().frameEvents().size(), 2u);
    EXPECT_NEAR(engine->input().pointerPosition().y, 500, 2);
}

TEST_F(AppWindow, FocusLossAndMinimisePauseTheGame) {
    app.handleEvent(*engine, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(engine->paused());
    app.handleEvent(*engine, windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(engine->paused());
    app.handleEvent(*engine, windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(engine->paused());
    app.handleEvent(*engine, windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(engine->paused());
    // Phones report going to the background with an event of its own, not a window event.
    SDL_Event bg{};
    bg.type = SDL_APP_DIDENTERBACKGROUND;
    app.handleEvent(*engine, bg);
    EXPECT_TRUE(engine->paused());
}

TEST_F(AppWindow, AHiddenOrMinimisedWindowStopsGameTimeAndSoundUntilItIsBack) {
    // The cast to a reference throws if the engine has some other audio, so the test can't go on
    // with a wrong pointer.
    auto& audio = dynamic_cast<HeadlessAudio&>(engine->audio());
    struct Case {
        Uint8 away, back;
    };
    for (Case k : {Case{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                   Case{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}}) {
        app.handleEvent(*engine, windowEvent(k.away));
        EXPECT_TRUE(engine->paused());
        EXPECT_TRUE(audio.paused());
        int64_t frames = engine->time().frameCount;
        // Long enough for steps to be due, so an unchanged frame count shows the pause at work and
        // not a lack of elapsed time.
        SDL_Delay(40);
        app.frame(*engine);
        EXPECT_EQ(engine->time().frameCount, frames) << "no game time passes";
        app.handleEvent(*engine, windowEvent(k.back));
        EXPECT_FALSE(engine->paused());
        EXPECT_FALSE(audio.paused());
    }
    // Two reasons at once: coming back from one leaves the game paused for the other.
    app.handleEvent(*engine, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    app.handleEvent(*engine, windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    app.handleEvent(*engine, windowEvent(SDL_WINDOWEVENT_RESTORED));
    // Restoring clears only the minimise reason; the lost focus still holds the pause. A single
    // flag would have let the game run here.
    EXPECT_TRUE(engine->paused());
    app.handleEvent(*engine, windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(engine->paused());
}

TEST_F(AppWindow, EscapeAndThePhonesBackButtonAreTheBackKeyOncePerPress) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = key;
        app.handleEvent(*engine, down);
        down.key.repeat = 1;  // held down: the system repeats it
        app.handleEvent(*engine, down);
        engine->step(SdlApp::kStep);
        EXPECT_TRUE(engine->input().backPressed()) << key;
        // The press and its repeat went in before the same step, yet only one event may come out.
        EXPECT_EQ(engine->input().frameEvents().size(), 1u) << key;
        // The press lasts a single step; without a new key event the next one no longer reports
        // it.
        engine->step(SdlApp::kStep);
        EXPECT_FALSE(engine->input().backPressed()) << key;
    }
}

TEST_F(AppWindow, F11TogglesFullScreenAndTheWindowedPlaceIsKept) {
    WindowPlace before = app.place();
    EXPECT_FALSE(before.fullScreen);
    EXPECT_GT(before.width, 0);
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    app.handleEvent(*engine, f11);
    EXPECT_TRUE(app.fullScreen());
    WindowPlace full = app.place();
    EXPECT_TRUE(full.fullScreen);
    // While full screen, the place still reports the windowed size, not the size of the screen.
    EXPECT_EQ(full.width, before.width) << "the size to come back to";
    EXPECT_EQ(full.height, before.height);
    app.handleEvent(*engine, f11);
    EXPECT_FALSE(app.fullScreen());
}

TEST_F(AppWindow, FramesStepTheEngineAndStopOnQuit) {
    EXPECT_TRUE(app.frame(*engine));
    // Nothing in SetUp gives the engine a renderer; the app's frame call has attached its own.
    EXPECT_EQ(engine->renderer(), &app.renderer());
    SDL_Delay(40);  // two to three steps are due
    EXPECT_TRUE(app.frame(*engine));
    EXPECT_GE(engine->time().frameCount, 2);
    engine->requestQuit();
    EXPECT_FALSE(app.frame(*engine));

    // Closing the window is reported by the app itself, apart from the engine's quit request
    // above.
    SDL_Event close = windowEvent(SDL_WINDOWEVENT_CLOSE);
    app.handleEvent(*engine, close);
    EXPECT_TRUE(app.closed());
}

TEST_F(AppWindow, PressOnTheBarsIsIgnored) {
    // A window of exactly 9:16 has no bars, and then there is nowhere to press.
    if (app.viewport().x == 0 && app.viewport().y == 0) GTEST_SKIP() << "no bars at this window size";
    // Just outside the viewport's lower-left corner. With the viewport at (0,50) and scale 1 this
    // is window point (-5,855), level with the bottom bar.
    app.handleEvent(*engine, mouse(SDL_MOUSEBUTTONDOWN, {-5, -5}));
    engine->step(SdlApp::kStep);
    EXPECT_FALSE(engine->input().pointerHeld());
}

}  // namespace
