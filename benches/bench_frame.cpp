// One engine frame of 1,000 objects, each with a running tween and a routine that waits
// frame by frame: the cost of the core loop (hooks, routines, tweens) without drawing.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"

namespace {

using namespace cs;

// Spins gently and counts frames in a routine.
class Busy : public Component {
public:
    int frames = 0;
    void onStart() override {
        run(Count());
        tween::rotate(object(), 360, 2).loops(-1, LoopType::Restart);
        tween::scale(object(), {1.2f, 1.2f, 1}, 1).loops(-1, LoopType::Yoyo);
    }
    void onUpdate() override { object().setLocalPosition(object().localPosition() + Vec3{0.001f, 0, 0}); }

private:
    Routine Count() {
        for (;;) {
            co_await nextFrame();
            ++frames;
        }
    }
};

void BM_FrameOf1000Objects(benchmark::State& state) {
    Engine engine{EngineConfig{}};
    engine.scenes().registerScene("Crowd", [](Scene& s) {
        for (int i = 0; i < 1000; ++i) {
            Object& o = s.create("Busy");
            o.setLocalPosition({static_cast<float>(i % 40) * 0.1f, static_cast<float>(i / 40) * 0.1f, 0});
            o.add<Busy>();
        }
    });
    engine.scenes().loadNow("Crowd");
    engine.step(1.f / 60);
    for (auto _ : state) engine.step(1.f / 60);
    state.counters["tweens"] = static_cast<double>(engine.tweens().running());
    state.counters["routines"] = static_cast<double>(engine.routines().running());
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMillisecond);

// Breathes in a routine that awaits each tween, as the game's idle effects do.
class Breathing : public Component {
public:
    void onStart() override { run(Breathe()); }

private:
    Routine Breathe() {
        for (;;) {
            co_await tween::scale(object(), {1.05f, 1.05f, 1}, 0.5f);
            co_await tween::scale(object(), {1, 1, 1}, 0.5f);
        }
    }
};

void BM_FrameOf1000AwaitingRoutines(benchmark::State& state) {
    Engine engine{EngineConfig{}};
    engine.scenes().registerScene("Crowd", [](Scene& s) {
        for (int i = 0; i < 1000; ++i) s.create("Breathing").add<Breathing>();
    });
    engine.scenes().loadNow("Crowd");
    engine.step(1.f / 60);
    for (auto _ : state) engine.step(1.f / 60);
    state.counters["tweens"] = static_cast<double>(engine.tweens().running());
}
BENCHMARK(BM_FrameOf1000AwaitingRoutines)->Unit(benchmark::kMillisecond);

}  // namespace
