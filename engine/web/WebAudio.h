#pragma once
#include <set>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace cs::web {

// Sound through Web Audio: the clips are decoded by the page while it loads, each voice is a
// buffer source with its own gain. Until the player's first touch the browser keeps sound
// suspended; music waits for it, short clips pass silently.
class WebAudio final : public AudioDevice {
public:
    int play(const std::string& clip, float volume, bool loop) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;
    void setVolume(int voice, float volume) override;
    void update(float) override {}
    void pauseAll(bool paused) override;

private:
    std::set<std::string> reported_;  // clips found missing, one line each
};

}  // namespace cs::web
