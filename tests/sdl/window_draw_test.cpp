// In a window the frame is drawn straight into the window's buffer, inside the letterbox, with
// the bars around it: the same pixels as the offscreen renderer draws, read back from there.
//
// One thing differs by nature: the offscreen frame is a texture whose rows the GPU draws the
// other way up, so an edge that runs exactly through pixel centres takes the row on its other
// side. The scene keeps its straight edges off pixel centres (a canvas unit is 0.625 pixels in
// this window: multiples of 16 units are whole pixels).
#include <gtest/gtest.h>

#include <cstdlib>

#include "DrawFixture.h"
#include "Elements.h"
#include "engine/sdl/SdlApp.h"

using namespace cs;
using namespace cs::testing;

namespace {

void scene(Scene& s) {
    Object& c = canvasRoot(s);
    plainBox(c, "Wall", {0, 0}, {608, 992}, {0.3f, 0.6f, 0.9f, 1});
    pictureBox(c, "Quadrants", "quadrants.svg", {-128, 320}, {320, 320}).object().setLocalRotation(15);
    pictureBox(c, "Frame", "frame.svg", {-128, 0}, {320, 320});
    pictureBox(c, "Dot", "corner_dot.svg", {-128, -320}, {320, 320}).object().setLocalRotation(-15);
    plainBox(c, "Veil", {160, 0}, {320, 1216}, {1, 1, 0, 0.4f});
    label(c, "Straight in", {0, -512}, 70);
}

// How two frames of one size differ: the pixels that differ and by how much at most.
struct Difference {
    int pixels = 0, largest = 0;
};

Difference compare(const Texture& a, const Texture& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            Color32 p = a.get(x, y), q = b.get(x, y);
            int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            d.pixels += most > 0;
            d.largest = std::max(d.largest, most);
        }
    return d;
}

// The same frame: the GPU works out a texture's sampling point along the rows the other way
// round, which can round a filtered pixel the other way: a few pixels in ten thousand, by one.
void expectSameFrame(const Texture& window, const Texture& offscreen) {
    ASSERT_EQ(window.width(), offscreen.width());
    ASSERT_EQ(window.height(), offscreen.height());
    Difference d = compare(window, offscreen);
    EXPECT_LE(d.largest, 1);
    EXPECT_LE(d.pixels, window.width() * window.height() / 5000) << d.pixels << " pixels differ";
}

// Every picture is there in the frame that first draws it.
void drawSettled(Engine& engine, sdl::SdlRenderer&) { engine.render(); }

class WindowDraw : public ::testing::Test {
protected:
    // Wider than the viewport's 9:16, so that there are bars at the sides.
    sdl::SdlApp app{sdl::SdlAppOptions{.width = 600, .height = 800, .vsync = false, .hidden = true}};
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        ASSERT_TRUE(app.ok());
        EngineConfig c;
        c.screenSize = app.viewportSize();
        c.assetDir = testDataDir();
        engine = std::make_unique<Engine>(std::move(c));
        engine->scenes().registerScene("Draw", scene);
        engine->scenes().loadNow("Draw");
    }
    // The frame the offscreen renderer draws of the same scene at the viewport's size.
    Texture offscreenFrame() {
        auto off = sdl::makeOffscreenRenderer(app.viewport().w, app.viewport().h);
        EXPECT_TRUE(off);
        if (!off) return Texture(1, 1);
        engine->setRenderer(off.get());
        drawSettled(*engine, *off);
        Texture t = off->readPixels();
        engine->setRenderer(nullptr);
        return t;
    }
};

TEST_F(WindowDraw, TheWindowShowsTheOffscreenFrameBetweenTheBars) {
    const sdl::Viewport& vp = app.viewport();
    ASSERT_GT(vp.x, 0) << "the window is wider than 9:16";
    engine->setRenderer(&app.renderer());
    drawSettled(*engine, app.renderer());
    Texture inWindow = app.renderer().readPixels();
    ASSERT_EQ(inWindow.width(), vp.w);
    ASSERT_EQ(inWindow.height(), vp.h);

    // The whole output: the bars, and the viewport's pixels where the viewport sits.
    SDL_Renderer* sdl = app.renderer().sdl();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl, &ow, &oh);
    Texture output(ow, oh);
    SDL_RenderSetViewport(sdl, nullptr);
    ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, output.pixelsForWrite().data(), ow * 4), 0);
    SDL_Rect place{vp.x, vp.y, vp.w, vp.h};
    SDL_RenderSetViewport(sdl, &place);
    EXPECT_TRUE(looksLike(output.get(vp.x / 2, oh / 2), sdl::SdlApp::kBars, 0)) << "left bar";
    EXPECT_TRUE(looksLike(output.get(vp.x + vp.w + (ow - vp.x - vp.w) / 2, 10), sdl::SdlApp::kBars, 0)) << "right bar";
    int shifted = 0;
    for (int y = 0; y < vp.h; ++y)
        for (int x = 0; x < vp.w; ++x) shifted += !(output.get(vp.x + x, vp.y + y) == inWindow.get(x, y));
    EXPECT_EQ(shifted, 0) << "the read-back is the viewport's part of the window";

    engine->setRenderer(nullptr);
    expectSameFrame(inWindow, offscreenFrame());
}

TEST_F(WindowDraw, TheLastFrameCanBeReadAfterTheLoopEnds) {
    engine->setRenderer(&app.renderer());
    drawSettled(*engine, app.renderer());
    app.frame(*engine);  // drawn and shown
    engine->requestQuit();
    app.run(*engine);
    Texture last = app.renderer().readPixels();
    expectSameFrame(last, offscreenFrame());
}

}  // namespace
