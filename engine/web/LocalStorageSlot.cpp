#include "engine/web/LocalStorageSlot.h"

#include <cstdlib>

#include "engine/web/WebBridge.h"

namespace cs::web {

namespace {
std::optional<std::string> readKey(const std::string& key) {
    char* value = csStorageRead(key.c_str());
    if (!value) return std::nullopt;
    std::string text = value;
    std::free(value);
    return text;
}
}  // namespace

std::optional<std::string> LocalStorageSlot::read() { return readKey(key_); }

bool LocalStorageSlot::write(const std::string& snapshot) { return csStorageWrite(key_.c_str(), snapshot.c_str()) != 0; }

bool LocalStorageSlot::keepAside(const std::string& snapshot) {
    for (int n = 1; n < 100; ++n) {
        std::string aside = key_ + ".damaged." + std::to_string(n);
        if (std::optional<std::string> there = readKey(aside)) {
            if (*there == snapshot) return true;  // kept on an earlier start
            continue;
        }
        return csStorageWrite(aside.c_str(), snapshot.c_str()) != 0 && readKey(aside) == snapshot;
    }
    return false;  // every place for a copy is taken
}

}  // namespace cs::web

namespace cs {

// In the browser a settings "file" is a key of the local storage.
std::unique_ptr<SettingsStore> SettingsStore::openFile(const std::string& path) {
    return std::make_unique<SnapshotSettings>(std::make_unique<web::LocalStorageSlot>(path));
}

}  // namespace cs
