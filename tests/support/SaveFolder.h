#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Settings.h"

namespace cs::testing {

// A test's own folder for a settings file, `dir/settings.db`, named after the test and the
// process and removed afterwards (its permissions restored first, should the test take them).
struct SaveFolder : ::testing::Test {
    std::filesystem::path dir, save;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("cs_saves_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        save = dir / "settings.db";
    }
    // Empties the folder and opens a new save in it, as a player's first start finds it.
    std::unique_ptr<SettingsStore> freshSave() const {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return SettingsStore::openFile(save.string());
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::permissions(dir, std::filesystem::perms::all, ec);
        std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace cs::testing
