#include "app/DataDirs.h"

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
    d.pictures = (data / "pictures").string();
    d.found = !base.empty() && std::filesystem::is_directory(d.assets, ec);
    return d;
}

}  // namespace cs::app
