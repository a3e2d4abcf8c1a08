#pragma once
#include <string>

#include "engine/platform/SnapshotSettings.h"

namespace cs::web {

// The settings snapshot under one key of the browser's local storage; an unreadable snapshot
// is kept under "<key>.damaged.<n>", and counts as kept only once it reads back from there.
class LocalStorageSlot final : public SettingsSlot {
public:
    explicit LocalStorageSlot(std::string key) : key_(std::move(key)) {}
    std::optional<std::string> read() override;
    bool write(const std::string& snapshot) override;
    bool keepAside(const std::string& snapshot) override;

    static constexpr const char* kDefaultKey = "casestudio.settings";

private:
    std::string key_;
};

}  // namespace cs::web
