#include "app/DataDirs.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>

#ifndef CS_DATA_FROM_BIN
#error "the build says where the data lies from the executable"
#endif

namespace cs::app {

DataDirs findDataDirs() {
    std::filesystem::path base;
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    const std::filesystem::path data = (base / CS_DATA_FROM_BIN).lexically_normal();
    DataDirs d;
    d.assets = (data / "assets").string();
    d.sounds = (data / "sounds").string();
    std::error_code ec;
    d.found = !base.empty() && std::filesystem::is_directory(d.assets, ec);
    return d;
}

std::string pictureCacheDir() {
    std::filesystem::path root;
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg == '/') root = xdg;  // a relative one is to be ignored
    else if (home && *home) root = std::filesystem::path(home) / ".cache";
    else return {};
    return (root / "CaseStudio" / "pictures").string();
}

}  // namespace cs::app
