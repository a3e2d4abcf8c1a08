// Drawing cost on the offscreen GL renderer (SDL_VIDEODRIVER=offscreen): a 720 x 1280 frame of
// 300 rotated, tinted 100 px pictures in a canvas, waited for until the GPU is done; and the
// pop-it scene's busiest steady frame (the enlarged case while its bubbles are popped): the
// pixels it shades and what its update and draw submission cost the main thread.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Graphics.h"
#include "GameBench.h"
#include "ShadedCount.h"
#include "game/scenes/PopIt.h"
#include "game/tools/PaintTool.h"

namespace {

using namespace cs;

std::string picture() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/sdl/data/quadrants.svg").string();
}

struct SpriteStage {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<sdl::SdlRenderer> renderer;
    std::vector<Object*> sprites;

    explicit SpriteStage(int count) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        EngineConfig c;
        c.screenSize = {720, 1280};
        engine = std::make_unique<Engine>(std::move(c));
        renderer = sdl::makeOffscreenRenderer(720, 1280);
        if (!renderer) return;
        engine->setRenderer(renderer.get());
        std::string path = picture();
        engine->scenes().registerScene("Bench", [&](Scene& s) {
            Object& canvas = s.create("Canvas");
            canvas.add<Canvas>();
            Random& rnd = engine->random();
            for (int i = 0; i < count; ++i) {
                Object& o = canvas.addChild("Sprite");
                o.rect().sizeOffset = {100, 100};
                o.setLocalPosition({rnd.range(-310.f, 310.f), rnd.range(-590.f, 590.f), 0});
                o.setLocalRotation(rnd.range(0.f, 360.f));
                Image& img = o.add<Image>();
                img.sprite = path;
                img.color = Color{rnd.range(0.5f, 1.f), rnd.range(0.5f, 1.f), rnd.range(0.5f, 1.f), 0.9f};
                sprites.push_back(&o);
            }
        });
        engine->scenes().loadNow("Bench");
    }

    // Draws one frame and waits for the GPU: reading a pixel back cannot finish before it does.
    void frame() {
        engine->render();
        uint32_t pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer->sdl(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
};

void BM_Draw300RotatedTintedSprites(benchmark::State& state) {
    SpriteStage stage(300);
    if (!stage.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    stage.frame();  // rasterise the picture once
    int turn = 0;
    for (auto _ : state) {
        for (Object* o : stage.sprites) o->setLocalRotation(o->localRotation() + 1.5f);
        stage.frame();
        ++turn;
    }
    auto stats = stage.renderer->stats();
    state.counters["batches/frame"] = static_cast<double>(stats.batches) / (turn + 1);
    state.counters["rasters"] = stats.pictureRasters;
}
BENCHMARK(BM_Draw300RotatedTintedSprites)->Unit(benchmark::kMillisecond);

// The same frame without waiting for the GPU: the draw pass and batching on the CPU.
void BM_Draw300SpritesSubmitOnly(benchmark::State& state) {
    SpriteStage stage(300);
    if (!stage.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    stage.frame();
    for (auto _ : state) {
        for (Object* o : stage.sprites) o->setLocalRotation(o->localRotation() + 1.5f);
        stage.engine->render();
    }
    stage.frame();
}
BENCHMARK(BM_Draw300SpritesSubmitOnly)->Unit(benchmark::kMillisecond);

// One measured frame: an engine step and the frame handed to the renderer (a function of its
// own, so that a profiler can be told to look at it alone).
[[gnu::noinline]] void stepAndDraw(TestWorld& world) {
    world.step();
    world.engine().render();
}

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The pop-it case enlarged with every bubble on it, sprayed and waiting to be popped. Each
// iteration is one engine step and one frame handed to the renderer, timed on the main
// thread's clock; the GPU finishes each frame off the clock.
void BM_PopItPoppingFrame(benchmark::State& state) {
    bench::GameBench game{2, 7, true};
    if (!game.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    auto& world = game.world;
    bench::ShadedCount count(*game.renderer);
    world->engine().setRenderer(&count);
    world->load("Popit");
    world->step(2);
    PopIt* popit = findFirst<PopIt>(world->engine());
    popit->sprayTool->child(0).get<PaintTool>()->ToolWorkingCompleted();
    world->runFor(1);
    for (int i = 0; i < 4; ++i) world->engine().render();  // past the stand-ins of new sizes
    double screens = 0;
    for (auto _ : state) {
        double t0 = threadSeconds();
        stepAndDraw(*world);
        state.SetIterationTime(threadSeconds() - t0);
        state.PauseTiming();
        screens = count.screens();
        uint32_t pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(game.renderer->sdl(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        state.ResumeTiming();
    }
    state.counters["shaded/screen"] = screens;
    world->engine().setRenderer(nullptr);
}
BENCHMARK(BM_PopItPoppingFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
