#pragma once
#include <string>

#include "engine/core/Component.h"

namespace cs {

// A sound on a scene object: a clip, a volume and a loop switch.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    void Play();  // from the start; restarts a source that is still playing
    void Stop();
    bool isPlaying() const;
    int playCount() const { return playCount_; }  // how often Play was called (tests read it)

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int voice_ = 0;
    int playCount_ = 0;
};

}  // namespace cs
