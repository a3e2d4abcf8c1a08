/*
 * Keeps at most one device voice per source: Play stops the old voice before starting another, and
 * Stop, which disabling and destroying also run, sets voice_ back to 0.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/Engine.h"

namespace cs {

void AudioSource::Play() {
    AudioDevice& dev = Engine::current().audio();
    if (voice_) dev.stop(voice_);
    voice_ = dev.play(clip, volume, loop);
    ++playCount_;
}

void AudioSource::Stop() {
    if (voice_) Engine::current().audio().stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && Engine::current().audio().isPlaying(voice_); }

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace cs
