/*
 * Passes voice calls on to the page's audio functions; voice 0 stands for no sound and is stopped
 * here.
 */
#include "engine/web/WebAudio.h"

#include "engine/core/EngineLink.h"
#include "engine/core/Log.h"
#include "engine/web/WebBridge.h"

namespace cs::web {

int WebAudio::play(const std::string& clip, float volume, bool loop) {
    int voice = csAudioPlay(clip.c_str(), volume, loop ? 1 : 0);
    // The insert succeeds only the first time for a name, so a missing clip played repeatedly logs
    // one line.
    if (!voice && reported_.insert(clip).second && engine_) engine_->log().error("Sound not found: " + clip);
    return voice;
}

void WebAudio::stop(int voice) {
    if (voice) csAudioStop(voice);
}

bool WebAudio::isPlaying(int voice) const { return voice && csAudioPlaying(voice); }

void WebAudio::setVolume(int voice, float volume) {
    if (voice) csAudioVolume(voice, volume);
}

void WebAudio::pauseAll(bool paused) { csAudioPause(paused ? 1 : 0); }

}  // namespace cs::web
