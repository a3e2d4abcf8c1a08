// A game told to stop by the system (a terminal closed, Ctrl-C, a service manager) stops as
// the window's close button does, headless or in its window: it finishes its frame, writes the
// settings and exits with code 0, its progress on disk.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "tests/TempPath.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct GameRun {
    pid_t pid = -1;
    int out = -1;  // the game's standard output
};

GameRun startGame(const std::vector<std::string>& args) {
    std::vector<std::string> all = {CS_GAME_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&files, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    GameRun run;
    if (posix_spawn(&run.pid, argv[0], &files, nullptr, argv.data(), environ) != 0) run.pid = -1;
    posix_spawn_file_actions_destroy(&files);
    close(pipeEnds[1]);
    run.out = pipeEnds[0];
    return run;
}

// Reads the game's output until a line holds `text` (true) or the output ends (false).
bool readUntil(int fd, const std::string& text, std::string& seen) {
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) {
        seen.append(buf, static_cast<size_t>(n));
        if (seen.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

TEST(StopSignal, ARunEndsAsTheWindowsCloseButtonEndsItAndKeepsItsProgress) {
    struct Case {
        int signal;
        bool window;  // the window game (SDL's offscreen video in the tests), else headless
    };
    const Case cases[] = {{SIGTERM, false}, {SIGINT, false}, {SIGHUP, false}, {SIGHUP, true}, {SIGTERM, true}};
    for (const Case& c : cases) {
        const int signal = c.signal;
        SCOPED_TRACE(std::string(strsignal(signal)) + (c.window ? " to the window" : " to a headless run"));
        const fs::path dir = cs::testing::tempPath("cs_stop_signal_" + std::to_string(signal) + (c.window ? "_window" : ""));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A day of simulated play: it ends only when told to.
        std::vector<std::string> args = {"--seconds", "86400", "--autoplay", "--data-dir", dir.string()};
        if (!c.window) args.insert(args.begin(), "--headless");
        GameRun run = startGame(args);
        ASSERT_GT(run.pid, 0);
        std::string seen;
        // The privacy policy is accepted as the shop opens: a change the run must not lose.
        ASSERT_TRUE(readUntil(run.out, "Autoplay: in MainMenu", seen)) << seen;
        kill(run.pid, signal);
        readUntil(run.out, "\x01never", seen);  // the rest, to its end
        close(run.out);
        int status = 0;
        ASSERT_EQ(waitpid(run.pid, &status, 0), run.pid);
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_NE(seen.find("Stopping: signal " + std::to_string(signal)), std::string::npos);
        auto store = cs::SettingsStore::openFile((dir / "settings.db").string());
        EXPECT_TRUE(store->hasKey("AcceptPrivacy")) << "the settings were written before it went";
        if (c.window) {
            EXPECT_TRUE(store->hasKey("window.width")) << "and the window's place";
        }
        fs::remove_all(dir);
    }
}
