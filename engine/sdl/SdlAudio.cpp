#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/headless/HeadlessAudio.h"
#include "engine/runtime/Engine.h"
#include "engine/sdl/QuietAlsa.h"

namespace cs {

SdlAudio::SdlAudio(std::string soundDir, bool openDevice) : soundDir_(std::move(soundDir)) {
    if (!openDevice) {
        output_ = Output::Silent;
        return;
    }
    if (openMixer()) {
        output_ = Output::Device;
    } else {
        // No sound card (a server, a container): the dummy driver still runs the mixer.
        const std::string why = SDL_GetError();
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (openMixer()) {
            output_ = Output::DummyDriver;
            note(LogLevel::Info, "Audio: no sound device (" + why + "), using the dummy driver");
        } else {
            output_ = Output::Silent;
            note(LogLevel::Info, "Audio: no sound device (" + why + "), playing silence");
        }
    }
    if (output_ != Output::Silent) {
        Mix_AllocateChannels(kChannels);
        channelVoice_.assign(kChannels, 0);
    }
}

SdlAudio::~SdlAudio() {
    if (output_ == Output::Silent) return;
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::openMixer() {
    sdl::quietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

std::string SdlAudio::folder() const {
    if (!soundDir_.empty() || !Engine::exists()) return soundDir_;
    return Engine::current().soundDir();
}

HeadlessAudio& SdlAudio::silence() {
    if (!silent_) silent_ = std::make_unique<HeadlessAudio>(folder());
    return *silent_;
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    const std::string path = folder() + "/" + clip + ".wav";
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) note(LogLevel::Error, "Audio: can't load sound " + path + " (" + SDL_GetError() + ")");
    chunks_.emplace(clip, c);
    return c;
}

int SdlAudio::freeChannel() const {
    // All busy: the sound that started first gives way. Voice numbers grow with each play, so
    // the smallest is the oldest (the mixer's own clock has only millisecond ties to offer).
    int oldest = -1;
    for (int ch = 0; ch < kChannels; ++ch) {
        if (!Mix_Playing(ch)) return ch;
        if (oldest < 0 || channelVoice_[static_cast<size_t>(ch)] < channelVoice_[static_cast<size_t>(oldest)]) oldest = ch;
    }
    return oldest;
}

int SdlAudio::channelOf(int voice) const {
    if (voice <= 0) return -1;
    int ch = (voice - 1) % kChannels;
    return channelVoice_[static_cast<size_t>(ch)] == voice ? ch : -1;
}

int SdlAudio::play(const std::string& clip, float volume, bool loop) {
    flushNotes();
    if (output_ == Output::Silent) return silence().play(clip, volume, loop);
    Mix_Chunk* c = chunk(clip);
    if (!c) return 0;
    int ch = freeChannel();
    if (ch < 0) return 0;
    Mix_HaltChannel(ch);
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) return 0;
    // A voice number names one play on one channel, so a stale number never reaches the
    // sound that took the channel over.
    ++plays_;
    int voice = plays_ * kChannels + ch + 1;
    channelVoice_[static_cast<size_t>(ch)] = voice;
    return voice;
}

void SdlAudio::stop(int voice) {
    if (output_ == Output::Silent) {
        silence().stop(voice);
        return;
    }
    int ch = channelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channelVoice_[static_cast<size_t>(ch)] = 0;
}

bool SdlAudio::isPlaying(int voice) const {
    if (output_ == Output::Silent) return silent_ && silent_->isPlaying(voice);
    int ch = channelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

void SdlAudio::setVolume(int voice, float volume) {
    if (output_ == Output::Silent) {
        silence().setVolume(voice, volume);
        return;
    }
    int ch = channelOf(voice);
    if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void SdlAudio::update(float realDt) {
    flushNotes();
    if (output_ == Output::Silent) silence().update(realDt);
}

void SdlAudio::pauseAll(bool paused) {
    if (output_ == Output::Silent) {
        silence().pauseAll(paused);
        return;
    }
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

void SdlAudio::note(LogLevel level, const std::string& text) {
    pendingNotes_.emplace_back(level, text);
    flushNotes();
}

void SdlAudio::flushNotes() {
    if (pendingNotes_.empty() || !Engine::exists()) return;
    for (auto& [level, text] : pendingNotes_) Engine::current().log().write(level, text);
    pendingNotes_.clear();
}

}  // namespace cs
