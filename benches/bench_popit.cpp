// The pop-it scene: its load with the customer's looks made and the ten cases with their bubbles
// built, and one drawn frame while the bubbles are popped.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "GameBench.h"
#include "engine/core/Object.h"
#include "engine/headless/TestWorld.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Offscreen.h"
#include "game/scenes/PopIt.h"
#include "game/shell/GameManager.h"

namespace {

using namespace cs;

// From the card's load to the first frame shown, in a fresh game (the looks are not made yet).
void BM_PopItSceneLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::GameBench game{2, 7, false};
        state.ResumeTiming();
        game.world->load("Popit");
        game.world->step();
    }
}
BENCHMARK(BM_PopItSceneLoad)->Unit(benchmark::kMillisecond);

// A frame of update and drawing with every bubble on the enlarged case.
void BM_PopItFrameWhilePopping(benchmark::State& state) {
    bench::GameBench game{2, 7, true};
    auto& world = game.world;
    world->load("Popit");
    world->step(2);
    PopIt* popit = findFirst<PopIt>(world->engine());
    popit->sprayTool->child(0).get<PaintTool>()->ToolWorkingCompleted();
    world->runFor(1);
    for (auto _ : state) {
        world->step();
        world->engine().render();
    }
}
BENCHMARK(BM_PopItFrameWhilePopping)->Unit(benchmark::kMicrosecond);

}  // namespace
