/*
 * Walks a RIFF/WAVE file chunk by chunk, keeping the format fields and the 16-bit samples and
 * passing over other chunks. Any failed read or wrong header returns early with ok still false, so
 * callers must check ok before they trust the fields.
 */
#pragma once
// Reads the generated clips back for the sound tests: the format fields and the samples.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace cs::testing_audio {

struct Wav {
    bool ok = false;
    int format = 0, channels = 0, sampleRate = 0, bitsPerSample = 0;
    std::vector<int16_t> samples;
    // A default Wav has rate 0 and gives 0 instead of dividing by zero.
    double seconds() const { return sampleRate ? static_cast<double>(samples.size()) / sampleRate : 0; }
};

inline Wav readWav(const std::string& path) {
    Wav w;
    std::ifstream f(path, std::ios::binary);
    char riff[12];
    if (!f.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return w;
    bool haveFormat = false;
    for (;;) {
        char id[4];
        uint32_t size = 0;
        // A file that ends before a data chunk leaves the loop here.
        if (!f.read(id, 4) || !f.read(reinterpret_cast<char*>(&size), 4)) return w;
        std::vector<char> body(size);
        if (!f.read(body.data(), size)) return w;
        // RIFF pads odd chunks to an even length: a 5-byte body takes 6 bytes, and the size field
        // doesn't count the extra one.
        if (size & 1) f.ignore(1);
        // 16 bytes is the least that covers the last field read, 2 bytes at offset 14.
        if (std::memcmp(id, "fmt ", 4) == 0 && size >= 16) {
            uint16_t fmt, ch, bits;
            uint32_t rate;
            std::memcpy(&fmt, body.data(), 2);
            std::memcpy(&ch, body.data() + 2, 2);
            std::memcpy(&rate, body.data() + 4, 4);
            std::memcpy(&bits, body.data() + 14, 2);
            w.format = fmt;
            w.channels = ch;
            w.sampleRate = static_cast<int>(rate);
            w.bitsPerSample = bits;
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            w.samples.resize(size / 2);
            std::memcpy(w.samples.data(), body.data(), w.samples.size() * 2);
            // Reading stops at the first data chunk, so the format chunk must come before it for
            // ok to be set.
            w.ok = haveFormat;
            return w;
        }
    }
}

inline std::string soundPath(const std::string& clip) { return std::string(CS_SOUND_DIR) + "/" + clip + ".wav"; }

}  // namespace cs::testing_audio
