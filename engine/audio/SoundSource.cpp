/*
 * Holds at most one mixer voice per source: playing again first stops the old voice, and disabling
 * or destroying the component stops it too.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineLink.h"

namespace cs {

void SoundSource::play() {
    SoundMixer& mixer = link().mixer();
    if (voice_) mixer.stop(voice_);
    voice_ = mixer.play(clip, volume, loop, group);
    ++playCount_;
}

void SoundSource::stop() {
    if (voice_) link().mixer().stop(voice_);
    voice_ = 0;
}

// A clip that ends by itself leaves voice_ set, so the device is asked as well.
bool SoundSource::isPlaying() const { return voice_ && link().mixer().device().isPlaying(voice_); }

void SoundSource::onCreate() {
    if (playOnCreate) play();
}

void SoundSource::onDisable() { stop(); }
void SoundSource::onDestroy() { stop(); }

}  // namespace cs
