#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/headless/HeadlessAudio.h"
#include "engine/runtime/Engine.h"
#include "engine/sdl/QuietAlsa.h"
#include "engine/sdl/SdlInit.h"
#include "engine/sdl/SoundDecoder.h"

namespace cs {

namespace {

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// SDL_mixer starts SDL's audio itself unless it runs; counted like this, the quit at the end
// matches. The only other start on the main thread (video) is over before the opening begins.
bool openMixer() {
    sdl::quietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetError("%s", why.c_str());
        return false;
    }
    Mix_AllocateChannels(SdlAudio::kChannels);
    return true;
}

}  // namespace

SdlAudio::SdlAudio(std::string soundDir, bool openDevice, std::function<void()> beforeOpen)
    : soundDir_(std::move(soundDir)) {
    if (!openDevice) {
        output_ = Output::Silent;
        return;
    }
    // Video and events start here, on this thread, so that the opening thread starts nothing
    // they share.
    sdl::ensureInitialised();
    output_ = Output::Opening;
    beforeOpen_ = std::move(beforeOpen);
    opener_ = SDL_CreateThread(
        [](void* self) {
            auto* audio = static_cast<SdlAudio*>(self);
            if (audio->beforeOpen_) audio->beforeOpen_();
            audio->opened_ = SdlAudio::openDevice();
            audio->done_.store(true, std::memory_order_release);
            return 0;
        },
        "audio open", this);
    if (!opener_) {  // no thread to be had: open here
        opened_ = SdlAudio::openDevice();
        done_.store(true, std::memory_order_release);
    }
}

void SdlAudio::joinOpener() {
    if (opener_) SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
}

SdlAudio::~SdlAudio() {
    joinOpener();
    decoder_.reset();  // before the mixer closes: it frees what it decoded
    if (output_ == Output::Opening) output_ = opened_.output;  // a failed opening has nothing to close
    if (output_ == Output::Silent) return;
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::Opened SdlAudio::openDevice() {
    if (openMixer()) return {Output::Device, {}};
    return {Output::Silent, SDL_GetError()};
}

SdlAudio::Opened SdlAudio::openDummyDevice(const std::string& why) {
    // No sound card (a server, a container): the dummy driver still runs the mixer. It opens at
    // once, so here, on the main thread, which alone reads and sets SDL's settings.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    bool ok = openMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (ok) return {Output::DummyDriver, "Audio: no sound device (" + why + "), using the dummy driver"};
    return {Output::Silent, "Audio: no sound device (" + why + "), playing silence"};
}

void SdlAudio::waitUntilOpen() {
    if (output_ != Output::Opening) return;
    joinOpener();
    takeOver();
}

void SdlAudio::takeOverWhenOpen() {
    if (output_ == Output::Opening && done_.load(std::memory_order_acquire)) {
        joinOpener();
        takeOver();
    }
}

void SdlAudio::takeOver() {
    if (opened_.output == Output::Silent) opened_ = openDummyDevice(opened_.note);
    output_ = opened_.output;
    if (!opened_.note.empty()) note(LogLevel::Info, opened_.note);
    if (output_ != Output::Silent) channelVoice_.assign(kChannels, 0);
    // What was asked for meanwhile starts now, and waits if the game is paused.
    std::vector<LateVoice> late = std::move(lateVoices_);
    lateVoices_.clear();
    for (const LateVoice& v : late) {
        int voice = playNow(v.clip, v.volume, true, v.id);
        if (voice != v.id) startedLate_[v.id] = voice;  // else still decoding
    }
    if (paused_) pauseAll(true);
}

void SdlAudio::decodeInBackground() { decodeInBackground_ = true; }

void SdlAudio::waitForDecoding() {
    if (decoder_) decoder_->waitUntilIdle();
}

bool SdlAudio::waiting(int voice) const {
    return std::any_of(decoding_.begin(), decoding_.end(), [voice](const LateVoice& v) { return v.id == voice; });
}

void SdlAudio::takeDecoded() {
    if (!decoder_) return;
    for (sdl::SoundDecoder::Decoded& d : decoder_->takeDecoded()) {
        if (!d.chunk) note(LogLevel::Error, d.error);
        auto [it, fresh] = chunks_.emplace(d.clip, d.chunk);
        if (!fresh && d.chunk) Mix_FreeChunk(d.chunk);  // loaded here meanwhile
        std::vector<LateVoice> ready;
        std::erase_if(decoding_, [&](const LateVoice& v) {
            if (v.clip != d.clip) return false;
            ready.push_back(v);
            return true;
        });
        for (const LateVoice& v : ready) {
            const bool inTime = v.loop || clock_ - v.askedAt <= kLateEffectSeconds;
            int voice = inTime ? playNow(v.clip, v.volume, v.loop) : 0;
            startedLate_[v.id] = voice;
            if (paused_ && channelOf(voice) >= 0) Mix_Pause(channelOf(voice));
        }
    }
}

int SdlAudio::resolve(int voice) const {
    if (voice < kLateVoiceBase) return voice;
    auto it = startedLate_.find(voice);
    return it == startedLate_.end() ? voice : it->second;
}

std::string SdlAudio::folder() const {
    if (!soundDir_.empty() || !engine_) return soundDir_;
    return engine_->engine().soundDir();
}

HeadlessAudio& SdlAudio::silence() {
    if (!silent_) silent_ = std::make_unique<HeadlessAudio>(folder());
    return *silent_;
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    const std::string path = folder() + "/" + clip + ".wav";
    std::optional<NoteTime> timed;  // decoding a long clip shows in the frame's time
    if (engine_) timed.emplace(engine_->engine().frameNotes(), "sound loaded " + clip);
    sdl::SoundDecoder::Decoded d = sdl::SoundDecoder::decode(clip, path);
    if (!d.chunk) note(LogLevel::Error, d.error);
    chunks_.emplace(clip, d.chunk);
    return d.chunk;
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
    if (voice <= 0 || voice >= kLateVoiceBase || channelVoice_.empty()) return -1;
    int ch = (voice - 1) % kChannels;
    return channelVoice_[static_cast<size_t>(ch)] == voice ? ch : -1;
}

int SdlAudio::play(const std::string& clip, float volume, bool loop) {
    flushNotes();
    takeOverWhenOpen();
    if (output_ == Output::Opening) {
        if (!loop) return 0;
        int id = kLateVoiceBase + lateCount_++;
        lateVoices_.push_back({id, clip, volume});
        return id;
    }
    return playNow(clip, volume, loop);
}

int SdlAudio::playNow(const std::string& clip, float volume, bool loop, int lateId) {
    if (output_ == Output::Silent) return silence().play(clip, volume, loop);
    if (decodeInBackground_ && !chunks_.count(clip)) {
        if (!decoder_) decoder_ = std::make_unique<sdl::SoundDecoder>();
        if (decoder_->running()) {
            decoder_->ask(clip, folder() + "/" + clip + ".wav");
            int id = lateId ? lateId : kLateVoiceBase + lateCount_++;
            decoding_.push_back({id, clip, volume, loop, clock_});
            return id;
        }
    }
    Mix_Chunk* c = chunk(clip);
    if (!c) return 0;
    lastPlayed_[clip] = clock_;
    int ch = freeChannel();
    if (ch < 0) return 0;
    Mix_HaltChannel(ch);
    Mix_Volume(ch, mixerVolume(volume));
    if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) return 0;
    // A voice number names one play on one channel, so a stale number never reaches the
    // sound that took the channel over.
    ++plays_;
    int voice = plays_ * kChannels + ch + 1;
    channelVoice_[static_cast<size_t>(ch)] = voice;
    return voice;
}

void SdlAudio::stop(int voice) {
    takeOverWhenOpen();
    if (output_ == Output::Opening) {
        std::erase_if(lateVoices_, [voice](const LateVoice& v) { return v.id == voice; });
        return;
    }
    if (std::erase_if(decoding_, [voice](const LateVoice& v) { return v.id == voice; }) > 0) return;
    voice = resolve(voice);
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
    if (output_ == Output::Opening)
        return std::any_of(lateVoices_.begin(), lateVoices_.end(), [voice](const LateVoice& v) { return v.id == voice; });
    if (waiting(voice)) return true;  // on its way
    voice = resolve(voice);
    if (output_ == Output::Silent) return silent_ && silent_->isPlaying(voice);
    int ch = channelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

void SdlAudio::setVolume(int voice, float volume) {
    takeOverWhenOpen();
    if (output_ == Output::Opening) {
        for (LateVoice& v : lateVoices_)
            if (v.id == voice) v.volume = volume;
        return;
    }
    for (LateVoice& v : decoding_)
        if (v.id == voice) v.volume = volume;
    voice = resolve(voice);
    if (output_ == Output::Silent) {
        silence().setVolume(voice, volume);
        return;
    }
    int ch = channelOf(voice);
    if (ch >= 0) Mix_Volume(ch, mixerVolume(volume));
}

void SdlAudio::update(float realDt) {
    flushNotes();
    takeOverWhenOpen();
    if (output_ == Output::Silent) silence().update(realDt);
    clock_ += realDt;
    takeDecoded();  // an effect is late by the time that has passed
    if (clock_ >= nextSweep_) {
        nextSweep_ = clock_ + 1;
        dropIdleClips();
    }
}

bool SdlAudio::playing(const Mix_Chunk* c) const {
    for (int ch = 0; ch < kChannels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == c) return true;  // a paused channel counts as playing
    return false;
}

void SdlAudio::dropIdleClips() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        auto played = lastPlayed_.find(it->first);
        const bool idle = played == lastPlayed_.end() || clock_ - played->second >= kIdleSeconds;
        if (!it->second || !idle || playing(it->second)) {  // a missing clip stays reported
            ++it;
            continue;
        }
        Mix_FreeChunk(it->second);
        if (played != lastPlayed_.end()) lastPlayed_.erase(played);
        it = chunks_.erase(it);
    }
}

int SdlAudio::loadedClips() const {
    int n = 0;
    for (const auto& [name, c] : chunks_) n += c != nullptr;
    return n;
}

void SdlAudio::pauseAll(bool paused) {
    paused_ = paused;
    takeOverWhenOpen();
    if (output_ == Output::Opening) return;  // applied when it opens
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
    if (pendingNotes_.empty() || !engine_) return;
    for (auto& [level, text] : pendingNotes_) engine_->log().write(level, text);
    pendingNotes_.clear();
}

}  // namespace cs
