#pragma once
#include <functional>
#include <memory>

#include "engine/core/Routine.h"

namespace cs {

class Engine;
class Log;
class Object;
class Component;
class Scene;
class SoundMixer;

// What the parts beneath the running engine ask of it: a scene's objects and components, the
// sound sources, the platform. The engine is the one that answers; the parts know it only
// through this face, so nothing beneath the engine includes it.
class EngineLink {
public:
    virtual ~EngineLink() = default;

    virtual Engine& engine() = 0;
    virtual Log& log() = 0;
    virtual Scene& activeScene() = 0;
    virtual SoundMixer& mixer() = 0;

    virtual RoutineHandle startRoutine(Component& owner, Routine routine) = 0;
    virtual void stopRoutine(RoutineHandle handle) = 0;
    virtual void stopRoutines(Component& owner) = 0;
    // Runs fn after seconds of scaled game time, unless owner has died by then.
    virtual void callLater(double seconds, std::function<void()> fn, std::shared_ptr<bool> owner) = 0;
    virtual void destroyAtEndOfFrame(Object& object) = 0;
    virtual void destroyAtEndOfFrame(Component& component) = 0;

    // Thread-safe: runs fn on the main thread at the start of the next frame.
    virtual void post(std::function<void()> fn) = 0;
    virtual void requestQuit() = 0;
};

}  // namespace cs
