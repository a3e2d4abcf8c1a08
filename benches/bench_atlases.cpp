// Baked pictures: the shared set and a scene's pages for one state of the game read and sent to
// the GPU (the offscreen GL renderer at the reference size), as a start or an unannounced load
// does it; MB is what is on the GPU once every page of the state is in.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "engine/sdl/Offscreen.h"

namespace {

void BM_SceneAtlasesReadAndSent(benchmark::State& state, const char* scene, cs::PictureVariants game) {
    for (auto _ : state) {
        state.PauseTiming();
        auto renderer = cs::sdl::makeOffscreenRenderer(720, 1280, CS_PICTURE_DIR);
        if (!renderer || !renderer->atlases().baked()) {
            state.SkipWithError("no offscreen renderer or no baked pictures");
            return;
        }
        state.ResumeTiming();
        renderer->nextScene(scene, game);
        state.PauseTiming();
        while (!renderer->atlases().ready(scene) || !renderer->atlases().ready("shared"))
            if (!renderer->takeInPictures()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        state.counters["MB"] = static_cast<double>(renderer->stats().pictureBytes) / (1 << 20);
        renderer.reset();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(BM_SceneAtlasesReadAndSent, MainMenu_levels_0, "MainMenu", {{"floor", 0}, {"wall", 0}, {"items", 0}})
    ->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneAtlasesReadAndSent, MainMenu_levels_9, "MainMenu", {{"floor", 9}, {"wall", 9}, {"items", 9}})
    ->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneAtlasesReadAndSent, Spray_phone_3, "Spray", {{"phone", 3}})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneAtlasesReadAndSent, Popit_phone_3, "Popit", {{"phone", 3}})->Unit(benchmark::kMillisecond)->Iterations(5);
// Every group of the set at once, as before the sets were grouped.
BENCHMARK_CAPTURE(BM_SceneAtlasesReadAndSent, Spray_every_phone, "Spray", {})->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
