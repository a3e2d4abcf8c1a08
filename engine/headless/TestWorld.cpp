/*
 * Runs a whole engine without a window: the constructor turns test options into an engine
 * configuration, and step advances the result one fixed frame at a time. Pointer and back key
 * calls only queue events on the engine's input, so a gesture takes effect when a later frame
 * runs; the tap, drag and back helpers mix queueing and stepping for that reason. The manual clock
 * moves after each frame, which keeps device time in line with frame time.
 */
#include "engine/headless/TestWorld.h"

#include <chrono>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Settings.h"

namespace cs {

TestWorld::TestWorld() : TestWorld(Options{}) {}

TestWorld::TestWorld(Options o) {
    EngineConfig cfg;
    cfg.seed = o.seed;
    cfg.screenSize = o.screen;
    cfg.assetDir = o.assetDir;
    cfg.soundDir = o.soundDir;
    cfg.settings = o.settingsFile.empty() ? SettingsStore::openInMemory() : SettingsStore::openFile(o.settingsFile);
    if (!o.picturesFolder.empty()) cfg.pictures = std::make_unique<FolderShelf>(o.picturesFolder);
    // A fixed, known moment: 2026-01-05 10:00:00 UTC.
    auto clock = std::make_unique<ManualClock>(Clock::TimePoint{std::chrono::seconds{1767607200}});
    // The plain pointer is taken before the move, since ownership goes to the configuration and on
    // to the engine. It is valid only while engine_ lives.
    clock_ = clock.get();
    cfg.clock = std::move(clock);
    auto platform = std::make_unique<HeadlessPlatform>();
    platform_ = platform.get();
    cfg.platform = std::move(platform);
    engine_ = std::make_unique<Engine>(std::move(cfg));
}

TestWorld::~TestWorld() = default;

void TestWorld::pressBack() {
    engine_->input().pressBack();
    step();
}

void TestWorld::load(const std::string& sceneName) {
    engine_->scenes().loadNow(sceneName);
}

void TestWorld::loadFixture(std::function<void(Scene&)> build, const std::string& name) {
    engine_->scenes().registerScene(name, std::move(build));
    engine_->scenes().loadNow(name);
}

Object* TestWorld::find(const std::string& objectName) {
    // An object of the active scene wins over a kept one of the same name.
    if (Object* o = engine_->scenes().active().find(objectName)) return o;
    return engine_->scenes().kept().find(objectName);
}

void TestWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_->step(kFrame);
        // One frame is 16666.67 microseconds, rounded to 16667, so 60 frames move the clock by
        // 1.00002 s.
        clock_->set(clock_->now() + std::chrono::microseconds(static_cast<int64_t>(std::llround(kFrame * 1e6))));
    }
}

void TestWorld::runFor(double seconds) {
    // A started frame counts as a whole one: 0.51 s is 30.6 frames and runs 31. The small
    // subtraction keeps a quotient just above a whole number from adding a frame.
    int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-6));
    step(frames);
}

bool TestWorld::runUntil(const std::function<bool()>& condition, double maxSeconds) {
    int frames = static_cast<int>(std::ceil(maxSeconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        // Asked before each frame, so a condition that already holds costs none; the last frame's
        // effect is seen by the check after the loop.
        if (condition()) return true;
        step();
    }
    return condition();
}

void TestWorld::press(Vec2 s) { engine_->input().pointerDown(s); }
void TestWorld::moveTo(Vec2 s) { engine_->input().pointerMove(s); }
void TestWorld::release(Vec2 s) { engine_->input().pointerUp(s); }

void TestWorld::tapScreen(Vec2 s) {
    press(s);
    step();
    release(s);
    step();
}

void TestWorld::tap(Object& object) { tapScreen(screenOf(object)); }

void TestWorld::tapCanvas(Vec2 canvasUnits) { tapScreen(screenOfCanvas(canvasUnits)); }

void TestWorld::drag(Vec2 from, Vec2 to, double seconds) {
    press(from);
    step();
    // At least one move is made, even for zero seconds. A drag of 0.1 s makes 6 moves and takes 8
    // frames with its press and release; the last move has t = 1 and lands on `to`.
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrame)));
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        moveTo(from + (to - from) * t);
        step();
    }
    release(to);
    step();
}

Vec2 TestWorld::screenOfWorld(Vec3 world) { return engine_->camera().worldToScreen(world).xy(); }

Vec2 TestWorld::screenOfCanvas(Vec2 c) {
    // 128 canvas units make one world unit, so 64 units to the right is x = 0.5.
    return screenOfWorld({c.x / 128.f, c.y / 128.f, 0});
}

}  // namespace cs
