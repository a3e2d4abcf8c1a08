/*
 * Plays one clip through the engine's mixer and keeps the voice number of the latest play, with 0
 * for none. Disabling or destroying the component stops that voice, so a looping clip does not
 * outlast its source.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/Engine.h"

namespace cs {

void SoundSource::play() {
    SoundMixer& mixer = Engine::current().mixer();
    if (voice_) mixer.stop(voice_);
    voice_ = mixer.play(clip, volume, loop, group);
    ++playCount_;
}

void SoundSource::stop() {
    if (voice_) Engine::current().mixer().stop(voice_);
    voice_ = 0;
}

bool SoundSource::isPlaying() const { return voice_ && Engine::current().audio().isPlaying(voice_); }

void SoundSource::onCreate() {
    if (playOnCreate) play();
}

void SoundSource::onDisable() { stop(); }
void SoundSource::onDestroy() { stop(); }

}  // namespace cs
