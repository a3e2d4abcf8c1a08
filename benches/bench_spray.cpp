// The spray scene while the player paints: one frame of update (strokes, completion checks,
// particles) and one frame of drawing on the offscreen GL renderer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "GameBench.h"
#include "engine/core/Object.h"
#include "engine/headless/TestWorld.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Offscreen.h"
#include "game/shell/GameManager.h"
#include "game/tools/ToolController.h"

namespace {

using namespace cs;

struct PaintingSpray {
    bench::GameBench game{0, 4, true};
    std::unique_ptr<TestWorld>& world = game.world;
    Vec2 centre{};
    int frame = 0;

    PaintingSpray() { restart(); }
    // A fresh case with the glue bottle ready and the finger down on it.
    void restart() {
        world->release(centre);
        world->load("Spray");
        world->runFor(1);
        centre = world->screenOf(*world->find("PhoneCase"));
        world->press(centre);
        world->step();
        frame = 0;
    }
    // Painting stops when the glue is done; start over so every measured frame paints.
    bool glueDone() {
        Object* glue = world->find("GlueBottle");
        return !glue || !glue->visibleInTree() || !glue->get<ToolController>()->isDraggable;
    }
    // One measured frame of painting; a finished glue bottle is replaced off the clock.
    void paintOneFrame(benchmark::State& state) {
        if (glueDone()) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        sweep();
    }
    // The finger sweeps across the case, a little lower each frame.
    void sweep() {
        float t = static_cast<float>(frame++);
        world->moveTo(centre + Vec2{110.f * std::sin(t * 0.3f), 200.f * std::sin(t * 0.013f)});
        world->step();
    }
};

void BM_SprayUpdateWhilePainting(benchmark::State& state) {
    PaintingSpray s;
    for (auto _ : state) s.paintOneFrame(state);
}
BENCHMARK(BM_SprayUpdateWhilePainting)->Unit(benchmark::kMicrosecond);

void BM_SprayUpdateAndDrawWhilePainting(benchmark::State& state) {
    PaintingSpray s;
    for (auto _ : state) {
        s.paintOneFrame(state);
        s.world->engine().render();
        s.game.renderer->readPixels();  // wait for the GPU, as a presented frame would
    }
}
BENCHMARK(BM_SprayUpdateAndDrawWhilePainting)->Unit(benchmark::kMillisecond);

}  // namespace
