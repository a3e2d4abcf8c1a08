// Opening the gallery with 200 finished cases: the scene built, its first frame stepped (the
// index read, the shelf listed, every tile made and the first pictures read) and drawn on the
// offscreen GL renderer. One frame's budget is 16.7 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "GameBench.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "game/gallery/CaseGallery.h"

namespace {

using namespace cs;
namespace fs = std::filesystem;

struct FullGallery {
    fs::path dir = fs::temp_directory_path() / ("cs_bench_gallery." + std::to_string(::getpid()));
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<sdl::SdlRenderer> renderer;

    FullGallery() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        fs::remove_all(dir);
        TestWorld::Options o;
        o.assetDir = CS_ASSET_DIR;
        o.picturesFolder = (dir / "gallery").string();
        world = std::make_unique<TestWorld>(o);
        content::registerScenes(world->engine().scenes());
        renderer = sdl::makeOffscreenRenderer(720, 1280);
        world->engine().setRenderer(renderer.get());
        world->load("Spray");
        world->step(2);
        const std::string png = CaseGallery::of(world->engine()).pictureOf(*world->find("CompletePhone"));
        for (int i = 0; i < CaseGallery::kKept; ++i) CaseGallery::of(world->engine()).keepPaidCase(png, i % 5, 60, 2, [] {});
    }
    ~FullGallery() {
        world->engine().setRenderer(nullptr);
        fs::remove_all(dir);
    }
};

void open(benchmark::State& state, bool drawn) {
    FullGallery g;
    for (auto _ : state) {
        state.PauseTiming();
        g.world->load("MainMenu");
        g.world->step();
        state.ResumeTiming();
        g.world->load("Gallery");
        g.world->step();
        if (drawn) g.world->engine().render();
    }
}

void BM_GalleryOpensWith200Cases(benchmark::State& state) { open(state, false); }
void BM_GalleryOpensWith200CasesDrawn(benchmark::State& state) { open(state, true); }

}  // namespace

BENCHMARK(BM_GalleryOpensWith200Cases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GalleryOpensWith200CasesDrawn)->Unit(benchmark::kMillisecond);
