#pragma once
#include <string>

#include "engine/audio/SoundMixer.h"
#include "engine/core/Component.h"

namespace cs {

// A sound on a scene object: a clip, a volume, a loop switch and the player's switch it follows.
class SoundSource : public Component {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    SoundGroup group = SoundGroup::Effects;
    bool playOnCreate = false;

    void play();  // from the start; restarts a source that is still playing
    void stop();
    bool isPlaying() const;
    int playCount() const { return playCount_; }  // how often Play was called (tests read it)

    void onCreate() override;
    void onDisable() override;
    void onDestroy() override;

private:
    int voice_ = 0;
    int playCount_ = 0;
};

}  // namespace cs
