// The game itself, headless with the autoplay player: a fresh start claims day 1, and a start a
// day later (the save's last claim moved back a day) claims day 2.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "game/shop/DateTime.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace cs;

namespace {

// A short autoplayed start: long enough to claim and collect the prize, too short to shop.
int playShortly(const fs::path& dataDir) {
    std::vector<std::string> all = {CS_GAME_BINARY, "--headless", "--autoplay", "--seed", "5", "--seconds", "3.4",
                                    "--data-dir", dataDir.string()};
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int code = -1;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    return code;
}

}  // namespace

TEST(DailyHeadless, AFreshStartClaimsDayOneAndADayLaterDayTwo) {
    fs::path dir = fs::temp_directory_path() / ("cs_daily_headless_" + std::to_string(getpid()));
    fs::remove_all(dir);
    ASSERT_EQ(playShortly(dir), 0);
    std::string firstClaim;
    {
        auto save = SettingsStore::openFile((dir / "settings.db").string());
        EXPECT_EQ(save->getInt("totalCoinsValue"), 25);
        EXPECT_EQ(save->getInt("LastReward"), 1);
        firstClaim = save->getString("LastRewardTime");
        std::optional<DateTime> at = datetime::parse(firstClaim);
        ASSERT_TRUE(at) << firstClaim;
        // A day passes.
        save->setString("LastRewardTime", datetime::format(*at - std::chrono::hours(25)));
    }
    ASSERT_EQ(playShortly(dir), 0);
    {
        auto save = SettingsStore::openFile((dir / "settings.db").string());
        EXPECT_EQ(save->getInt("totalCoinsValue"), 25 + 50);
        EXPECT_EQ(save->getInt("LastReward"), 2);
        EXPECT_EQ(save->getInt("MY_REWARD_KEY"), 75);
        EXPECT_NE(save->getString("LastRewardTime"), firstClaim);
    }
    fs::remove_all(dir);
}
