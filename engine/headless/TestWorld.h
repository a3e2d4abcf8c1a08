#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"

namespace cs {

// Drives the engine headless for tests: fixed 60 Hz frames, an injected clock, settings in
// memory (or in a file), a recording platform, and pointer input at screen, canvas, world or
// object positions.
class TestWorld {
public:
    struct Options {
        uint64_t seed = 7;
        std::string settingsFile;  // empty: SQLite in memory
        std::string picturesFolder;  // the game's kept pictures; empty: in memory
        Vec2 screen{720, 1280};
        std::string assetDir;
        std::string soundDir;
    };
    TestWorld();
    explicit TestWorld(Options options);
    ~TestWorld();

    Engine& engine() { return *engine_; }
    Log& log() { return engine_->log(); }
    SettingsStore& settings() { return engine_->settings(); }
    ManualClock& clock() { return *clock_; }
    HeadlessPlatform& platform() { return *platform_; }
    Time& time() { return engine_->time(); }

    static constexpr float kFrame = 1.f / 60.f;

    // Loads a registered scene at once (as at app start).
    void load(const std::string& sceneName);
    // Registers and loads a scene built by the given function.
    void loadFixture(std::function<void(Scene&)> build, const std::string& name = "Fixture");
    const std::string& activeScene() { return engine_->scenes().activeName(); }
    Object* find(const std::string& objectName);

    void step(int frames = 1);
    // Runs whole frames until `seconds` of real (simulated) time have passed; the device clock
    // moves along.
    void runFor(double seconds);
    // Runs until the condition holds or maxSeconds pass; returns whether it held.
    bool runUntil(const std::function<bool()>& condition, double maxSeconds);

    // Pointer input, in viewport pixels (origin lower-left). Each call applies at the next frame.
    void press(Vec2 screen);
    void moveTo(Vec2 screen);
    void release(Vec2 screen);
    // Presses the back key (Escape, a phone's back button) and runs the frame that applies it.
    void pressBack();
    // Press and release over two frames at one point.
    void tapScreen(Vec2 screen);
    void tap(Object& object);  // at the object's world position
    void tapCanvas(Vec2 canvasUnits);  // canvas units from the screen centre, y up
    // Press at `from`, move to `to` in even steps over `seconds`, release there.
    void drag(Vec2 from, Vec2 to, double seconds);

    Vec2 screenOfWorld(Vec3 world);
    Vec2 screenOf(Object& object) { return screenOfWorld(object.position()); }
    Vec2 screenOfCanvas(Vec2 canvasUnits);

private:
    std::unique_ptr<Engine> engine_;
    ManualClock* clock_ = nullptr;
    HeadlessPlatform* platform_ = nullptr;
};

}  // namespace cs
