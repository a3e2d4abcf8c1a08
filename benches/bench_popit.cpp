// The pop-it scene: its load with the customer's looks made and the ten cases with their bubbles
// built, and one drawn frame while the bubbles are popped.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "content/Scenes.h"
#include "engine/core/Object.h"
#include "engine/headless/TestWorld.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Offscreen.h"
#include "game/scenes/PopIt.h"
#include "game/shell/GameManager.h"

namespace {

using namespace cs;

std::unique_ptr<TestWorld> popItWorld() {
    TestWorld::Options o;
    o.assetDir = CS_ASSET_DIR;
    o.soundDir = CS_SOUND_DIR;
    auto world = std::make_unique<TestWorld>(o);
    content::registerScenes(world->engine().scenes());
    GameManager::Instance().selectedMode = 2;
    GameManager::Instance().selectedPhone = 7;
    return world;
}

// From the card's load to the first frame shown, in a fresh game (the looks are not made yet).
void BM_PopItSceneLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = popItWorld();
        state.ResumeTiming();
        world->load("Popit");
        world->step();
    }
}
BENCHMARK(BM_PopItSceneLoad)->Unit(benchmark::kMillisecond);

// A frame of update and drawing with every bubble on the enlarged case.
void BM_PopItFrameWhilePopping(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto world = popItWorld();
    auto renderer = sdl::makeOffscreenRenderer(720, 1280);
    world->engine().setRenderer(renderer.get());
    world->load("Popit");
    world->step(2);
    PopIt* popit = findFirst<PopIt>();
    popit->sprayTool->child(0).get<PaintTool>()->ToolWorkingCompleted();
    world->runFor(1);
    for (auto _ : state) {
        world->step();
        world->engine().render();
    }
}
BENCHMARK(BM_PopItFrameWhilePopping)->Unit(benchmark::kMicrosecond);

}  // namespace
