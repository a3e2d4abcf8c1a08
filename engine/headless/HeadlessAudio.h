#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace cs {

// Audio without a device: tracks which voices play, in simulated time, using each clip's
// length read from its WAV file (one second when the file is missing).
class HeadlessAudio final : public AudioDevice {
public:
    explicit HeadlessAudio(std::string soundDir) : soundDir_(std::move(soundDir)) {}
    int play(const std::string& clip, float volume, bool loop) override;
    void stop(int voice) override { voices_.erase(voice); }
    bool isPlaying(int voice) const override { return voices_.count(voice) > 0; }
    void setVolume(int voice, float volume) override;
    void update(float realDt) override;
    void pauseAll(bool paused) override { paused_ = paused; }
    int playing() const { return static_cast<int>(voices_.size()); }
    bool paused() const { return paused_; }
    // The clips that would be heard now: playing, at a volume above zero, not paused.
    std::vector<std::string> audibleClips() const;

    static double wavSeconds(const std::string& path);  // 0 when unreadable

private:
    struct Voice {
        std::string clip;
        float volume;
        double remaining;
        bool loop;
    };
    std::string soundDir_;
    std::map<int, Voice> voices_;
    std::map<std::string, double> lengths_;
    int next_ = 1;
    bool paused_ = false;
};

}  // namespace cs
