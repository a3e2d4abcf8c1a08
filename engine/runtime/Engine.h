#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/EngineLink.h"
#include "engine/core/LiveComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/platform/PictureShelf.h"
#include "engine/runtime/FrameNotes.h"
#include "engine/runtime/Routines.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/Time.h"

namespace cs {

class TweenManager;
class EventSystem;
class Physics;
class AudioDevice;
class SoundMixer;
class Renderer;
class SettingsStore;
class Clock;
class Platform;

struct EngineConfig {
    uint64_t seed = 1;
    Vec2 screenSize{720, 1280};  // viewport pixels
    std::string assetDir;        // pictures and fonts
    std::string soundDir;        // generated sound files
    std::unique_ptr<SettingsStore> settings;  // default: in memory
    std::unique_ptr<Clock> clock;             // default: the system clock
    std::unique_ptr<Platform> platform;       // default: headless platform (records, opens nothing)
    std::unique_ptr<AudioDevice> audio;       // default: headless audio
    std::unique_ptr<PictureShelf> pictures;   // the game's kept pictures; default: in memory
};

// The running engine. One frame, in this order:
//   1. main-thread tasks posted since the last frame
//   2. input: the queued pointer events, then user-interface and world pointer events and
//      the back key, in the order they came
//   3. fixed-step physics and trigger contacts
//   4. onStart of components that have not started, then onUpdate of every active component
//   5. routines
//   6. delayed calls and tweens
//   7. end of frame: destroys, then a pending scene load
// Rendering is asked for separately (render()), after the frame.
class Engine : public EngineLink {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void step(float dt);  // one frame of dt real seconds
    void render();        // draws the last frame if a renderer is attached

    // Pauses or resumes the app (focus loss, minimise): onPause on every component, and the
    // sound stops and goes on with it.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    // Holds the game while something outside it has the screen (a full-screen ad): scaled
    // time stands still and the sound waits; frames, real time and real-time work go on.
    // No component is told: the app itself is still in front.
    void setGameHeld(bool held);
    bool gameHeld() const { return held_; }

    // Thread-safe: runs fn on the main thread at the start of the next frame.
    void post(std::function<void()> fn) override;
    // Runs fn after a delay (scaled or real seconds); dropped if `owner` is given and dies.
    void delayedCall(double seconds, bool realtime, std::function<void()> fn,
                     std::shared_ptr<bool> owner = nullptr);

    void destroyAtEndOfFrame(Object& object) override;
    void destroyAtEndOfFrame(Component& component) override;

    void requestQuit() override { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // ---- services ----
    Log& log() override { return log_; }
    Services& services() { return services_; }  // the game's per-engine instances and state
    Random& random() { return random_; }
    Random& effectsRandom() { return effectsRandom_; }  // particles and shakes: keeps game picks stable
    Time& time() { return time_; }
    Input& input() { return input_; }
    Camera& camera() { return camera_; }
    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }
    TweenManager& tweens() { return *tweens_; }
    EventSystem& events() { return *events_; }
    Physics& physics() { return *physics_; }
    AudioDevice& audio() { return *audio_; }
    SoundMixer& mixer() override { return *mixer_; }  // the player's sound switches
    SettingsStore& settings() { return *settings_; }
    Clock& clock() { return *clock_; }
    Platform& platform() { return *platform_; }
    PictureShelf& pictures() { return *pictures_; }
    FrameNotes& frameNotes() { return frameNotes_; }  // what the running frame spent its time on
    Renderer* renderer() { return renderer_; }
    void setRenderer(Renderer* r);
    const std::string& assetDir() const { return assetDir_; }
    const std::string& soundDir() const { return soundDir_; }

    // Every enabled component on an active object, active scene first.
    std::vector<Component*> activeComponents();
    // The same list, kept from one call to the next while the trees do not change (see
    // LiveComponents). Valid until the trees change: copy it before calling game code.
    const std::vector<Component*>& liveComponents() { return live_.all(scenes_.active(), scenes_.kept()); }
    // The live components of one kind (the colliders, the canvases), in the same order.
    const std::vector<Component*>& liveComponents(ComponentKind kind) {
        return live_.ofKind(scenes_.active(), scenes_.kept(), kind);
    }
    const LiveComponents& liveRegistry() const { return live_; }

private:
    // What the scenes' objects and components ask of their engine (see EngineLink).
    Engine& engine() override { return *this; }
    Scene& activeScene() override { return scenes_.active(); }
    RoutineHandle startRoutine(Component& owner, Routine routine) override {
        return routines_.start(owner, std::move(routine));
    }
    void stopRoutine(RoutineHandle handle) override { routines_.stop(handle); }
    void stopRoutines(Component& owner) override { routines_.stopAll(owner); }
    void callLater(double seconds, std::function<void()> fn, std::shared_ptr<bool> owner) override {
        delayedCall(seconds, false, std::move(fn), std::move(owner));
    }

    void runMainThreadTasks();
    void runDelayedCalls();
    void endOfFrame();

    struct DelayedCall {
        double at;
        bool realtime;
        std::function<void()> fn;
        std::shared_ptr<bool> owner;
        bool hasOwner;
    };

    Log log_;
    FrameNotes frameNotes_;
    Services services_;
    Random random_;
    Random effectsRandom_;
    Time time_;
    Input input_;
    Camera camera_;
    RoutineScheduler routines_{time_};
    SceneManager scenes_{*this};
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<SoundMixer> mixer_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<PictureShelf> pictures_;
    Renderer* renderer_ = nullptr;
    std::string assetDir_, soundDir_;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<DelayedCall> delayed_;
    std::vector<Ref<Object>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    LiveComponents live_;
    void startAndUpdate();
    // The frame's components to start and to update; their storage is kept between frames.
    std::vector<Component*> startList_, updateList_;
    LiveComponents::Stamp startedList_;  // the list that last went through the start pass
    bool allStarted_ = false;            // and every component of it started
    double fixedAccumulator_ = 0;
    bool paused_ = false;
    bool held_ = false;
    bool quitRequested_ = false;
};

// The first live component of type T in an engine's scenes (active scene first).
template <class T>
T* findFirst(Engine& engine) {
    for (Component* c : engine.liveComponents())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

}  // namespace cs
