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
struct InputTape {
    uint64_t seed = 0;
    std::string scene;
    std::map<int64_t, std::vector<Input::Event>> frames;

    bool save(const std::string& path) const;
    // Returns false with a reason on a file that is missing or malformed.
    static bool load(const std::string& path, InputTape& out, std::string& error);
};

}  // namespace cs::app
