/*
 * Passes clips to the device at the volume their group's switch allows and remembers each voice's
 * own volume, so setOn can silence or restore it later.
 */
#include "engine/audio/SoundMixer.h"

#include <iterator>

#include "engine/audio/AudioDevice.h"

namespace cs {

void SoundMixer::setOn(SoundGroup group, bool on) {
    (group == SoundGroup::Music ? musicOn_ : effectsOn_) = on;
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!device_.isPlaying(it->first)) {
            it = voices_.erase(it);  // ended by itself
            continue;
        }
        // The switch is already changed, so heard gives the new volume: 0 when off, 0.7 again for
        // a voice started at 0.7.
        if (it->second.group == group) device_.setVolume(it->first, heard(it->second));
        ++it;
    }
}

int SoundMixer::play(const std::string& clip, float volume, bool loop, SoundGroup group) {
    if (voices_.size() > 64)  // forget the one-shot sounds that have ended
        for (auto it = voices_.begin(); it != voices_.end();) it = device_.isPlaying(it->first) ? std::next(it) : voices_.erase(it);
    Voice v{volume, group};
    int voice = device_.play(clip, heard(v), loop);
    if (voice) voices_[voice] = v;
    return voice;
}

void SoundMixer::stop(int voice) {
    device_.stop(voice);
    voices_.erase(voice);
}

}  // namespace cs
