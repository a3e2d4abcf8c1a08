// --stats on a short headless run: the figures come after the game's log, one line each, in
// the form docs/stats.md explains.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A code of -1 means that the game did not start or did not exit normally.
struct GameRun {
    int code = -1;
    std::string out;
};

// Takes its arguments by value, so the binary's path can be put in front and the pointers for the
// spawn can reach into strings that live until the game has ended.
GameRun runGame(std::vector<std::string> args) {
    const fs::path out = fs::temp_directory_path() / ("cs_stats_out_" + std::to_string(getpid()));
    args.insert(args.begin(), CS_GAME_BINARY);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Standard output goes to a file, so the game cannot block on a full pipe while this process
    // waits for it.
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    GameRun run;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    std::ifstream f(out);
    run.out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    fs::remove(out);
    return run;
}

// Cuts off the log before the first match and splits the rest into lines; without a match the
// result is empty. A newline at the very end adds no empty line, which the exact line count in the
// test relies on.
std::vector<std::string> linesFrom(const std::string& text, const std::string& first) {
    std::vector<std::string> lines;
    const size_t at = text.find(first);
    if (at == std::string::npos) return lines;
    std::istringstream in(text.substr(at));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(StatsOption, AShortHeadlessRunPrintsItsFiguresAtExit) {
    // Past the splash into the shop: 2 s make 120 steps.
    const fs::path data = fs::temp_directory_path() / ("cs_stats_data_" + std::to_string(getpid()));
    GameRun run = runGame({"--headless", "--autoplay", "--seed", "3", "--seconds", "2", "--stats", "--data-dir", data.string()});
    fs::remove_all(data);
    ASSERT_EQ(run.code, 0);
    const std::vector<std::string> lines = linesFrom(run.out, "--- stats (");
    // Stops the test here when the figures are missing, because the lines below are read by index.
    ASSERT_GE(lines.size(), 6u) << run.out;
    const std::string ms = R"(\d+\.\d{3} ms)";
    EXPECT_EQ(lines[0], "--- stats (headless: the main thread's time per step) ---");
    EXPECT_EQ(lines[1], "frames: 120");
    EXPECT_TRUE(std::regex_match(lines[2], std::regex("frame time: median " + ms + ", 99th " + ms + ", max " + ms))) << lines[2];
    EXPECT_EQ(lines[3], "slowest frames:");
    size_t i = 4;
    int slowest = 0;
    bool sawShopLoad = false;
    // Leaves i at the first line after the slowest frames. With the expected five that is 4 + 5 =
    // 9, and the remaining figures are found relative to it.
    for (; i < lines.size() && lines[i].rfind("  frame ", 0) == 0; ++i, ++slowest) {
        // The closing group demands at least one part after the time, such as a scene load.
        EXPECT_TRUE(std::regex_match(lines[i], std::regex(R"(  frame \d+ at \d+\.\d{2} s: )" + ms + R"((; [^;]+)+)"))) << lines[i];
        sawShopLoad |= lines[i].find("; scene load MainMenu ") != std::string::npos;
    }
    EXPECT_EQ(slowest, 5);
    EXPECT_TRUE(sawShopLoad) << "loading the shop is among the slowest frames of a start";
    ASSERT_LT(i + 1, lines.size());
    EXPECT_TRUE(std::regex_match(lines[i], std::regex(R"(peak memory: \d+\.\d MB \(VmHWM\), reached by frame \d+ at \d+\.\d{2} s \((Splash|MainMenu)(; [^;]+)*\), at exit \d+\.\d MB \(VmRSS\))"))) << lines[i];
    // The leading [1-9] refuses a peak below 1 MB, so a figure of 0.0 fails.
    EXPECT_TRUE(std::regex_match(lines[i + 1], std::regex(R"(peak private memory: [1-9]\d*\.\d MB \(RssAnon\), reached by frame \d+ at \d+\.\d{2} s \((Splash|MainMenu)\))")))
        << lines[i + 1];
    EXPECT_TRUE(std::regex_match(lines[i + 2], std::regex(R"(start: \d+\.\d{3} s from process start to the first interactive frame \(MainMenu\))")))
        << lines[i + 2];
    ASSERT_LT(i + 3, lines.size());
    EXPECT_TRUE(std::regex_match(lines[i + 3], std::regex(R"(settings: [1-9]\d* saves on the writer thread, slowest \d+\.\d ms, \d+\.\d ms in all)")))
        << "the privacy answer and the daily reward were saved: " << lines[i + 3];
    // With five slow frames this makes 13 lines in total.
    EXPECT_EQ(i + 4, lines.size()) << "nothing after the figures";
}

TEST(StatsOption, WithoutItTheRunPrintsNoFigures) {
    GameRun run = runGame({"--headless", "--seed", "3", "--seconds", "1"});
    // Checked first, because a game that failed to start would print no figures either and the
    // test would pass for the wrong reason.
    ASSERT_EQ(run.code, 0);
    EXPECT_EQ(run.out.find("--- stats"), std::string::npos);
}
