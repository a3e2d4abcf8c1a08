#pragma once
#include <string>
#include <vector>

namespace soundgen {

// Writes samples (-1..1) as a 16-bit mono PCM WAV file; false when the file can't be written.
bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace soundgen
