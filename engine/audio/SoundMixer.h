#pragma once
#include <map>
#include <string>

namespace cs {

class AudioDevice;

// Which of the player's two sound switches a source follows.
enum class SoundGroup { Effects, Music };

// The player's switches for sound effects and music. A source whose group is off still plays,
// silently: music keeps its place and is heard again the moment it is switched back on, and a
// sound that starts while its group is off stays silent. Switching applies at once to every
// voice that is playing.
class SoundMixer {
public:
    explicit SoundMixer(AudioDevice& device) : device_(device) {}
    AudioDevice& device() const { return device_; }

    bool isOn(SoundGroup group) const { return group == SoundGroup::Music ? musicOn_ : effectsOn_; }
    void setOn(SoundGroup group, bool on);

    // Starts a clip at its own volume scaled by its group's switch; the voice then follows it.
    int play(const std::string& clip, float volume, bool loop, SoundGroup group);
    void stop(int voice);

private:
    struct Voice {
        float volume;
        SoundGroup group;
    };
    float heard(const Voice& v) const { return isOn(v.group) ? v.volume : 0.f; }

    AudioDevice& device_;
    std::map<int, Voice> voices_;
    bool effectsOn_ = true;
    bool musicOn_ = true;
};

}  // namespace cs
