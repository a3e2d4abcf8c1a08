#include "engine/audio/SoundSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/Engine.h"

namespace cs {

void SoundSource::play() {
    AudioDevice& dev = Engine::current().audio();
    if (voice_) dev.stop(voice_);
    voice_ = dev.play(clip, volume, loop);
    ++playCount_;
}

void SoundSource::stop() {
    if (voice_) Engine::current().audio().stop(voice_);
    voice_ = 0;
}

bool SoundSource::isPlaying() const { return voice_ && Engine::current().audio().isPlaying(voice_); }

void SoundSource::onCreate() {
    if (playOnCreate) play();
}

void SoundSource::onDisable() { stop(); }
void SoundSource::onDestroy() { stop(); }

}  // namespace cs
