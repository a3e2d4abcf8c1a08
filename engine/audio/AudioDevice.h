#pragma once
#include <string>

namespace cs {

class EngineLink;

// Plays sound clips by name (a file under the sound folder, without extension).
// Voices are small integers; 0 means none.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int play(const std::string& clip, float volume, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual bool isPlaying(int voice) const = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual void update(float realDt) = 0;  // once per frame
    virtual void pauseAll(bool paused) = 0; // app in the background

    // The engine that plays through this device (its log, its folders), set when it takes it.
    void attachTo(EngineLink& engine) { engine_ = &engine; }

protected:
    EngineLink* engine_ = nullptr;
};

}  // namespace cs
