// The busiest decorating frames. The autoplay player plays one case of each mode headless,
// every frame drawn on the offscreen GL renderer; of the frames in which the player decorates
// (no dialogue, ad or loading cover up) the benchmark prints the one that shades the most:
// the pixels it shades over the screen's, and what its update and draw submission cost the
// main thread (thread CPU time of the engine step and of the draw pass handing the frame to
// the renderer; the GPU's work is waited for after each frame, off the clock).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "GameBench.h"
#include "ShadedCount.h"
#include "app/driver/Autoplay.h"
#include "content/Scenes.h"
#include "content/modes/ModeTable.h"
#include "engine/core/Object.h"
#include "game/scenes/PaintScene.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/UiManager.h"
#include "sdk/ads/AdNetwork.h"

namespace {

using namespace cs;

double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The player is decorating: a mode's scene with nothing over it.
bool decorating(Engine& e, const std::string& modeScene) {
    if (e.scenes().activeName() != modeScene) return false;
    PaintScene* paint = findFirst<PaintScene>(e);
    if (!paint) return false;
    if (paint->ui_manager && paint->ui_manager->dialogues && paint->ui_manager->dialogues->visibleInTree()) return false;
    if (paint->LoadingBar && paint->LoadingBar->shown()) return false;
    return !ads::AdNetwork::of(e).showing();
}

struct Frame {
    int index;
    double screens, micros;
    bool madePictures;  // rasterised a picture or rendered a label: that is not submission
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

void BM_BusiestDecoratingFrame(benchmark::State& state) {
    const content::ModeRow& mode = content::modeRows()[static_cast<size_t>(state.range(0))];
    state.SetLabel(mode.id);
    for (auto _ : state) {
        bench::GameBench game{0, 0, true};
        if (!game.renderer) {
            state.SkipWithError("no offscreen renderer");
            return;
        }
        bench::ShadedCount count(*game.renderer);
        Engine& engine = game.world->engine();
        engine.setRenderer(&count);
        app::Autoplay::attach(engine, true, &mode);
        game.world->load(content::kFirstScene);

        std::vector<Frame> frames;
        bool entered = false;
        double shot = 0;
        // Up to ten minutes of play; one case of a mode takes about one.
        for (int i = 0; i < 60 * 600; ++i) {
            bool inMode = engine.scenes().activeName() == mode.scene;
            if (entered && !inMode) break;  // the case is paid and the shop is back
            entered = entered || inMode;
            sdl::SdlRenderer::Stats before = game.renderer->stats();
            double t0 = threadMicros();
            game.world->step();
            if (inMode) engine.render();
            double spent = threadMicros() - t0;
            if (!inMode) continue;
            sdl::SdlRenderer::Stats after = game.renderer->stats();
            bool made = after.pictureRasters != before.pictureRasters || after.textRenders != before.textRenders;
            uint32_t pixel = 0;  // the GPU's work, waited for off the clock
            SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(game.renderer->sdl(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
            if (decorating(game.world->engine(), mode.scene)) {
                frames.push_back({i, count.screens(), spent, made});
                if (const char* dir = std::getenv("BENCH_SHOT_DIR"); dir && frames.back().screens > shot + 0.01) {
                    shot = frames.back().screens;
                    game.renderer->savePng(std::string(dir) + "/" + mode.id + "_busiest.png");
                }
            }
        }
        if (frames.empty()) {
            state.SkipWithError("the player never decorated");
            return;
        }
        auto busiest = std::max_element(frames.begin(), frames.end(),
                                        [](const Frame& a, const Frame& b) { return a.screens < b.screens; });
        // One frame's time is noisy on a shared machine: the busiest frame's cost is the median of
        // the frames around it (the same scene, a few tenths of a second apart) that made no
        // pictures.
        std::vector<double> micros, around;
        for (const Frame& f : frames)
            if (!f.madePictures) micros.push_back(f.micros);
        for (auto f = frames.begin(); f != frames.end(); ++f)
            if (!f->madePictures && std::abs(f->index - busiest->index) <= 15) around.push_back(f->micros);
        double busiestMicros = percentile(around, 0.5);
        state.counters["shaded/screen"] = busiest->screens;
        state.counters["frame"] = busiest->index;
        state.counters["main_us"] = busiestMicros;
        state.counters["median_us"] = percentile(micros, 0.5);
        state.counters["p99_us"] = percentile(micros, 0.99);
        state.counters["frames"] = static_cast<double>(frames.size());
        std::printf("%-8s busiest decorating frame %5d: %.3f screens shaded, %.0f us update + submission "
                    "(all decorating frames without picture making: median %.0f us, 99th %.0f us; %zu frames)\n",
                    mode.id, busiest->index, busiest->screens, busiestMicros, percentile(micros, 0.5),
                    percentile(micros, 0.99), frames.size());
        engine.setRenderer(nullptr);
    }
}
BENCHMARK(BM_BusiestDecoratingFrame)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
