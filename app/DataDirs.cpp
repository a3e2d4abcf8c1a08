#include "app/DataDirs.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef CS_DATA_FROM_BIN
#error "the build says where the data lies from the executable"
#endif

namespace cs::app {

DataDirs findDataDirs() {
    // The folder the game's executable lies in (read without SDL: a headless run never loads it).
    std::error_code ec;
    std::filesystem::path base = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec) base.clear();
    const std::filesystem::path data = (base / CS_DATA_FROM_BIN).lexically_normal();
    DataDirs d;
    d.assets = (data / "assets").string();
    d.sounds = (data / "sounds").string();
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
