// The acrylic scene at its glitter step with 2,000 pieces poured (well over a minute's pour):
// one frame of update (the pour goes on) and one frame of drawing on the offscreen GL renderer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "GameBench.h"
#include "engine/core/Object.h"
#include "engine/headless/TestWorld.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Offscreen.h"
#include "game/scenes/AcrylicScene.h"
#include "game/shell/GameManager.h"
#include "game/tools/GlitterBake.h"
#include "game/tools/PaintTool.h"

namespace {

using namespace cs;

struct PouringGlitter {
    bench::GameBench game{1, 6, true};
    std::unique_ptr<TestWorld>& world = game.world;
    Object* layer = nullptr;
    Vec2 centre{};
    int frame = 0;

    // painted = false: the landed pieces are never painted into the layer's picture and are
    // drawn one by one, to show what painting them saves.
    explicit PouringGlitter(bool painted = true) {
        world->load("Acrylic");
        world->runFor(0.6);
        world->tap(*world->find("AcrylicColour3"));
        world->runFor(2.6);
        AcrylicScene* acrylic = findFirst<AcrylicScene>(world->engine());
        acrylic->brushTool->child(0).get<PaintTool>()->ToolWorkingCompleted();
        world->step();
        world->tap(*world->find("GlitterColour1"));
        world->runFor(0.3);
        layer = acrylic->GlitterLayer.get();
        if (!painted) layer->get<GlitterBake>()->landSeconds = layer->get<GlitterBake>()->fallSeconds = 1e9f;
        centre = world->screenOf(*acrylic->phoneCase) + Vec2{0, 104};  // the spout over the case
        world->press(world->screenOf(*acrylic->glitterTool));
        world->step();
        while (layer->childCount() - 1 < 2000) sweep();
        world->engine().render();
    }
    // The bottle sweeps over the case, pouring all the while.
    void sweep() {
        const float t = static_cast<float>(frame++);
        world->moveTo(centre + Vec2{120.f * std::sin(t * 0.05f), 230.f * std::sin(t * 0.0071f)});
        world->step();
    }
};

void BM_AcrylicGlitterUpdate(benchmark::State& state) {
    PouringGlitter s;
    for (auto _ : state) s.sweep();
    state.counters["pieces"] = s.layer->childCount() - 1;
}
BENCHMARK(BM_AcrylicGlitterUpdate)->Unit(benchmark::kMicrosecond);

void BM_AcrylicGlitterUpdateAndDraw(benchmark::State& state) {
    PouringGlitter s(state.range(0) != 0);
    for (auto _ : state) {
        s.sweep();
        s.world->engine().render();
        s.game.renderer->readPixels();  // wait for the GPU, as a presented frame would
    }
    state.counters["pieces"] = s.layer->childCount() - 1;
}
BENCHMARK(BM_AcrylicGlitterUpdateAndDraw)->ArgName("painted")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
