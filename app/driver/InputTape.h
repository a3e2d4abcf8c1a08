#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace cs::app {

// The pointer input of a session (and the back key), frame by frame, as a small text file:
//   casestudio-input 1 seed <seed> scene <name>
//   <frame> <D|M|U|B> <x> <y>
// Read as strictly as the command line: one space between fields, nothing after the last, each
// field within its bound.
struct InputTape {
    static constexpr int64_t kMaxBytes = 64 * 1024 * 1024;  // over 3 hours of a finger that never rests
    static constexpr size_t kMaxLine = 200;
    static constexpr int64_t kMaxFrame = 86400 * 60;        // the longest run, at 60 frames a second
    static constexpr double kMaxCoordinate = 100000;        // viewport pixels, either way

    uint64_t seed = 0;
    std::string scene;
    std::map<int64_t, std::vector<Input::Event>> frames;

    // False with the reason when the file cannot be written whole.
    bool save(const std::string& path, std::string& error) const;
    bool save(const std::string& path) const {
        std::string ignored;
        return save(path, ignored);
    }
    // Returns false with a reason on a file that is missing, too large or malformed.
    static bool load(const std::string& path, InputTape& out, std::string& error);
};

}  // namespace cs::app
