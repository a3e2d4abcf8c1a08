#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

struct Mix_Chunk;

namespace cs {

class HeadlessAudio;

// Sound through SDL_mixer: 44.1 kHz stereo, one mixer channel per voice. Clips are WAV files
// <clip>.wav in the sound folder, loaded on first use and kept.
// Without a sound card it falls back to SDL's dummy driver, and when even that fails to
// silence: voices are tracked as in a headless run, nothing is heard.
class SdlAudio final : public AudioDevice {
public:
    enum class Output { Device, DummyDriver, Silent };

    // soundDir empty: the engine's sound folder. openDevice false: silent from the start (mute).
    explicit SdlAudio(std::string soundDir = {}, bool openDevice = true);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int play(const std::string& clip, float volume, bool loop) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;
    void setVolume(int voice, float volume) override;
    void update(float realDt) override;
    void pauseAll(bool paused) override;

    Output output() const { return output_; }

    static constexpr int kChannels = 32;

private:
    bool openMixer();
    std::string folder() const;
    Mix_Chunk* chunk(const std::string& clip);
    int freeChannel() const;
    int channelOf(int voice) const;  // -1 when the voice has ended or its channel moved on
    HeadlessAudio& silence();
    // Log lines go to the engine's log; made before there is an engine, they wait for one.
    void note(LogLevel level, const std::string& text);
    void flushNotes();

    std::string soundDir_;
    Output output_ = Output::Silent;
    std::unique_ptr<HeadlessAudio> silent_;
    std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: missing, already reported
    std::vector<int> channelVoice_;              // the voice each channel plays
    int plays_ = 0;
    std::vector<std::pair<LogLevel, std::string>> pendingNotes_;
};

}  // namespace cs
