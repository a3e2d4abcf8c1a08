#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

struct Mix_Chunk;
struct SDL_Thread;

namespace cs::sdl {
class SoundDecoder;
}

namespace cs {

class HeadlessAudio;

// Sound through SDL_mixer: 44.1 kHz stereo, one mixer channel per voice. Clips are WAV files
// <clip>.wav in the sound folder, loaded on first use and let go once they have not played for
// kIdleSeconds (decoded for the mixer, a minute of music takes megabytes).
// Without a sound card it falls back to SDL's dummy driver, and when even that fails to
// silence: voices are tracked as in a headless run, nothing is heard.
//
// Probing the sound card takes a tenth of a second or more, so the device opens on a thread of
// its own and the game starts meanwhile. Looping sounds (music, hums) asked for before it is
// open start from the top once it is; short effects asked for meanwhile are dropped (voice 0),
// as a late click would no longer belong to what caused it.
class SdlAudio final : public AudioDevice {
public:
    enum class Output { Opening, Device, DummyDriver, Silent };

    // soundDir empty: the engine's sound folder. openDevice false: silent from the start (mute).
    // beforeOpen, when given, runs on the opening thread before the device is asked for.
    explicit SdlAudio(std::string soundDir = {}, bool openDevice = true, std::function<void()> beforeOpen = {});
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int play(const std::string& clip, float volume, bool loop) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;
    void setVolume(int voice, float volume) override;
    void update(float realDt) override;  // also takes the device over once it is open
    void pauseAll(bool paused) override;

    // From now on a clip not decoded yet is decoded on a thread of its own; what is asked of it
    // meanwhile starts once it is: a looping sound whenever, a short effect only within
    // kLateEffectSeconds of being asked for (later it no longer belongs to what caused it).
    void decodeInBackground();
    // Waits until the clips asked for are decoded; the next update() starts them (for tests).
    void waitForDecoding();

    // Opening until a call after the device opened (or gave up) takes it over.
    Output output() const { return output_; }
    // Blocks until the opening is over and takes the device over.
    void waitUntilOpen();

    static constexpr int kChannels = 32;
    // Voices handed out while the device is still opening count from here.
    static constexpr int kLateVoiceBase = 1 << 30;
    static constexpr double kIdleSeconds = 10;
    static constexpr double kLateEffectSeconds = 0.15;
    int loadedClips() const;  // clips held decoded, for tests

private:
    struct Opened {
        Output output = Output::Silent;
        std::string note;  // why it fell back (or, from the opening thread, why it failed)
    };
    struct LateVoice {
        int id;
        std::string clip;
        float volume;
        bool loop = true;
        double askedAt = 0;  // by the clock below
    };

    static Opened openDevice();
    static Opened openDummyDevice(const std::string& why);
    void takeOverWhenOpen();
    void takeOver();
    int resolve(int voice) const;  // a late voice's real voice once it started, else the voice
    // `lateId`: the late voice this play is (0: a new play). A clip still being decoded gives a
    // late voice that starts when it is.
    int playNow(const std::string& clip, float volume, bool loop, int lateId = 0);
    void takeDecoded();
    bool waiting(int voice) const;

    std::string folder() const;
    Mix_Chunk* chunk(const std::string& clip);
    void dropIdleClips();
    bool playing(const Mix_Chunk* c) const;
    int freeChannel() const;
    int channelOf(int voice) const;  // -1 when the voice has ended or its channel moved on
    HeadlessAudio& silence();
    // Log lines go to the engine's log; made before there is an engine, they wait for one.
    void note(LogLevel level, const std::string& text);
    void flushNotes();

    std::string soundDir_;
    Output output_ = Output::Silent;
    bool usesDummyDriver_ = false;
    std::unique_ptr<HeadlessAudio> silent_;
    std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: missing, already reported
    std::map<std::string, double> lastPlayed_;  // by the clock below
    double clock_ = 0, nextSweep_ = 0;          // real seconds of update()
    std::vector<int> channelVoice_;              // the voice each channel plays
    int plays_ = 0;
    std::vector<std::pair<LogLevel, std::string>> pendingNotes_;

    // The opening: the thread writes opened_ and then sets done_. An SDL thread, so that SDL
    // frees what it keeps for the thread (its error text) when the thread ends.
    SDL_Thread* opener_ = nullptr;
    std::function<void()> beforeOpen_;
    void joinOpener();
    Opened opened_;
    std::atomic<bool> done_{false};
    std::vector<LateVoice> lateVoices_;
    std::map<int, int> startedLate_;  // late voice -> the voice it became (0: it could not start)
    // Decoding on a thread of its own: the voices waiting for their clip.
    bool decodeInBackground_ = false;
    std::unique_ptr<sdl::SoundDecoder> decoder_;
    std::vector<LateVoice> decoding_;
    int lateCount_ = 0;
    bool paused_ = false;
};

}  // namespace cs
