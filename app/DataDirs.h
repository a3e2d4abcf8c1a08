#pragma once
#include <string>

namespace cs::app {

// The game's pictures and sounds, found from where the executable lies (installed or in the
// build tree, both laid out as <bindir>/<relative data dir>/{assets,sounds}).
struct DataDirs {
    std::string assets;
    std::string sounds;
    bool found = false;  // the picture folder is there
};

DataDirs findDataDirs();

// Where the window keeps rasterised pictures between runs: $XDG_CACHE_HOME/CaseStudio/pictures,
// else ~/.cache/CaseStudio/pictures; empty (nothing kept) when neither can be told.
std::string pictureCacheDir();

}  // namespace cs::app
