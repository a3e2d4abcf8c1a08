/*
 * Writes the header and then the samples front to back, splitting each number into bytes by shifts
 * so the file is little-endian on any host.
 */
#include "tools/soundgen/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {
void put16(std::ofstream& f, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    f.write(b, 2);
}
// Low half first, matching put16: 44100 (0xAC44) comes out as 44 AC 00 00.
void put32(std::ofstream& f, uint32_t v) {
    put16(f, static_cast<uint16_t>(v & 0xFFFF));
    put16(f, static_cast<uint16_t>(v >> 16));
}
}  // namespace

bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const uint32_t rate = static_cast<uint32_t>(sampleRate);
    f.write("RIFF", 4);
    // Counts what follows this field: 36 more header bytes, then the data.
    put32(f, 36 + dataBytes);
    f.write("WAVE", 4);
    f.write("fmt ", 4);
    put32(f, 16);
    put16(f, 1);         // PCM
    put16(f, 1);         // mono
    put32(f, rate);
    put32(f, rate * 2);  // bytes per second
    put16(f, 2);         // bytes per frame
    put16(f, 16);        // bits per sample
    f.write("data", 4);
    put32(f, dataBytes);
    for (float s : samples) {
        // Clamping first stops loud samples wrapping round in 16 bits; 1 gives 32767, -1 gives
        // -32767.
        long v = std::lround(std::clamp(s, -1.f, 1.f) * 32767.f);
        put16(f, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return static_cast<bool>(f);
}

}  // namespace soundgen
