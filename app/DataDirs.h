#pragma once
#include <string>

namespace cs::app {

// The game's pictures and sounds, found from where the executable lies (installed or in the
// build tree, both laid out as <bindir>/<relative data dir>/{assets,sounds}).
struct DataDirs {
    std::string assets;
    std::string sounds;
    std::string pictures;  // baked with the build: 1x/ and 2x/
    bool found = false;  // the picture folder is there
};

DataDirs findDataDirs();


}  // namespace cs::app
