// Painting on the real 320 x 640 case canvas: one frame of strokes, and the completion check
// kept from the strokes' changes against reading both pictures in full.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "content/cases/CaseTextures.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "sdk/paint/PaintCanvas.h"

namespace {

using namespace cs;
using namespace cs::paint;
using cs::content::CaseTextures;

// The spray step of phone 0: glue on the canvas, the spray's colour as the target, a 30 px
// pattern brush dragged in zig-zag passes 24 px per frame; every other sweep of the whole case
// sprays the other colour, so strokes keep changing pixels.
struct SprayTable {
    Engine e{EngineConfig{}};
    PaintCanvas* paint = nullptr;
    std::shared_ptr<Texture> colours[2];
    int x = 20, y = 60, direction = 1, sweep = 0;

    SprayTable() {
        const auto& images = CaseTextures::shared(e).phone(0);
        colours[0] = images.spray[0];
        colours[1] = images.spray[1];
        e.scenes().registerScene("Bench", [this](Scene& s) { paint = &s.create("PaintLayer").add<PaintCanvas>(320, 640); });
        e.scenes().loadNow("Bench");
        paint->LoadImage(*images.glue);
        brush();
        for (int i = 0; i < 120; ++i) frame();  // a third of the case already sprayed
    }
    void brush() {
        paint->SetupBrush(BrushShape::Disc, 30, {0, 0, 0, 0}, colours[sweep % 2], BrushFlags{});
        paint->SetBrushMode(BrushMode::Pattern);
        paint->SetDrawMode(DrawMode::Pattern);
    }
    const Texture& target() const { return *colours[sweep % 2]; }
    void frame() {
        paint->StrokeTo({x, y});
        x += direction * 24;
        if (x < 20 || x > 300) {
            x = std::clamp(x, 20, 300);
            direction = -direction;
            y += 40;
            if (y > 600) {
                y = 60;
                ++sweep;
                paint->EndStroke();
                brush();
            }
        }
    }
};

void BM_PaintOneFrameOfStrokes(benchmark::State& state) {
    SprayTable t;
    for (auto _ : state) t.frame();
    benchmark::DoNotOptimize(t.paint->canvas()->version());
}
BENCHMARK(BM_PaintOneFrameOfStrokes);

void BM_CountMatchingFullScan(benchmark::State& state) {
    SprayTable t;
    for (auto _ : state) benchmark::DoNotOptimize(t.paint->countMatchingFullScan(t.target()));
}
BENCHMARK(BM_CountMatchingFullScan);

// The check as the tools run it, on a canvas that nothing has changed since the last check.
void BM_CountMatchingKeptNothingChanged(benchmark::State& state) {
    SprayTable t;
    t.paint->countMatching(t.target());
    for (auto _ : state) benchmark::DoNotOptimize(t.paint->countMatching(t.target()));
}
BENCHMARK(BM_CountMatchingKeptNothingChanged);

// One frame of strokes and then the kept check; minus the frame alone, it is what the check
// costs after a frame of painting (the tools check every 0.5 s, so this is the worst case).
void BM_PaintOneFrameThenCountMatchingKept(benchmark::State& state) {
    SprayTable t;
    t.paint->countMatching(t.target());
    for (auto _ : state) {
        t.frame();
        benchmark::DoNotOptimize(t.paint->countMatching(t.target()));
    }
}
BENCHMARK(BM_PaintOneFrameThenCountMatchingKept);

// Half a second of painting (30 frames) between two checks, as the tools do it.
void BM_HalfASecondOfPaintingThenCountMatchingKept(benchmark::State& state) {
    SprayTable t;
    t.paint->countMatching(t.target());
    for (auto _ : state) {
        for (int i = 0; i < 30; ++i) t.frame();
        benchmark::DoNotOptimize(t.paint->countMatching(t.target()));
    }
}
BENCHMARK(BM_HalfASecondOfPaintingThenCountMatchingKept);

}  // namespace
