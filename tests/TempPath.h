#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

namespace cs::testing {

// A path in the temp folder that no other test process uses at the same time (the same
// suite may run in several build trees at once).
inline std::filesystem::path tempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "." + std::to_string(::getpid()));
}

}  // namespace cs::testing
