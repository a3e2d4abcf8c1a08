/*
 * Simulates playback by counting down each voice's remaining seconds. play looks up the clip's
 * length, reading the file on first use, and files a voice under a new number; update removes
 * voices that have run out. Pausing stops the countdown but keeps the voices.
 */
#include "engine/headless/HeadlessAudio.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace cs {

double HeadlessAudio::wavSeconds(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return 0;
    char riff[12];
    if (!f.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return 0;
    uint32_t byteRate = 0;
    for (;;) {
        char id[4];
        uint32_t size = 0;
        // Reaching the end without a data chunk gives 0.
        if (!f.read(id, 4) || !f.read(reinterpret_cast<char*>(&size), 4)) return 0;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            std::vector<char> fmt(size);
            if (!f.read(fmt.data(), size) || size < 16) return 0;
            std::memcpy(&byteRate, fmt.data() + 8, 4);
        } else if (std::memcmp(id, "data", 4) == 0) {
            // Bytes divided by bytes per second: 352800 at 176400 gives 2 seconds. A data chunk
            // ahead of the format chunk gives 0, as the rate is not known yet.
            return byteRate ? static_cast<double>(size) / byteRate : 0;
        } else {
            // RIFF chunks are padded to an even length, so a size of 5 skips 6 bytes.
            f.seekg(size + (size & 1), std::ios::cur);
        }
    }
}

int HeadlessAudio::play(const std::string& clip, float volume, bool loop) {
    auto it = lengths_.find(clip);
    if (it == lengths_.end()) {
        double len = wavSeconds(soundDir_ + "/" + clip + ".wav");
        // The one-second fallback is stored too, so a missing file is tried once per clip name.
        it = lengths_.emplace(clip, len > 0 ? len : 1.0).first;
    }
    int id = next_++;
    voices_[id] = {clip, volume, it->second, loop};
    return id;
}

void HeadlessAudio::setVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

std::vector<std::string> HeadlessAudio::audibleClips() const {
    std::vector<std::string> out;
    if (paused_) return out;
    for (const auto& [id, v] : voices_)
        if (v.volume > 0) out.push_back(v.clip);
    return out;
}

void HeadlessAudio::update(float realDt) {
    if (paused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        // A looping voice never counts down and lasts until it is stopped.
        if (!it->second.loop) it->second.remaining -= realDt;
        if (it->second.remaining <= 0) it = voices_.erase(it);
        else ++it;
    }
}

}  // namespace cs
