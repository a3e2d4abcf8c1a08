// Baked pictures: the shared set and a scene's first pages read and sent to the GPU (the
// offscreen GL renderer at the reference size), as a start or an unannounced load does it.
#include <benchmark/benchmark.h>

#include "engine/sdl/Offscreen.h"

namespace {

void BM_SceneAtlasesReadAndSent(benchmark::State& state, const char* scene) {
    for (auto _ : state) {
        state.PauseTiming();
        auto renderer = cs::sdl::makeOffscreenRenderer(720, 1280, CS_PICTURE_DIR);
        if (!renderer || !renderer->atlases().baked()) {
            state.SkipWithError("no offscreen renderer or no baked pictures");
            return;
        }
        state.ResumeTiming();
        renderer->nextScene(scene);
        state.counters["MB"] = static_cast<double>(renderer->stats().pictureBytes) / (1 << 20);
        state.PauseTiming();
        renderer.reset();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(BM_SceneAtlasesReadAndSent, MainMenu, "MainMenu")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneAtlasesReadAndSent, Spray, "Spray")->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
