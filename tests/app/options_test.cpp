/*
 * Checks the command line at two levels: the parser and the output path check are called in this
 * process, while runGame starts the built game to see its exit code and standard error. Three
 * tests walk tables that pair arguments with a part of the expected message, where an empty
 * message stands for success. The last test holds the help text against the bounds. Temporary
 * names carry the process id, so that suites running at once do not share files.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/Options.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the game
// inherits the environment of the test.
extern char** environ;

using namespace cs::app;
namespace fs = std::filesystem;

namespace {

// The arguments as a real main gets them: argv[argc] is a null pointer.
std::optional<Options> parse(std::vector<std::string> args, std::string& error) {
    // The program name takes the place of argv[0]. It has to go in before the pointers are
    // collected, because inserting can move the strings they point to.
    args.insert(args.begin(), "casestudio");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The count leaves out the closing null: for an option with its value, argv holds four
    // pointers and argc is 3.
    return parseOptions(static_cast<int>(argv.size() - 1), argv.data(), error);
}

// The code stays -1 when the game could not be started, and is -1 too when a signal ended it.
struct Ended {
    int code = -1;
    std::string errors;  // what it wrote to standard error
};

// Runs the game with these arguments, without a shell, and waits for it.
Ended runGame(const std::vector<std::string>& args) {
    // A file can take any amount of output while this process sits in waitpid; a pipe that nobody
    // reads would fill up and block the game.
    fs::path err = fs::temp_directory_path() / ("cs_options_err_" + std::to_string(getpid()));
    std::vector<std::string> all = {CS_GAME_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of `all`, which must stay unchanged until the spawn is
    // done.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    // Truncating gives each run an empty file, so a message left by an earlier run cannot satisfy
    // a later check.
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Ended out;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // WEXITSTATUS has a meaning only after a normal exit. A crash becomes -1, which matches
        // neither of the codes the tests expect, 0 and 2.
        out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    // Read after waitpid, when the game has ended and its output is complete.
    std::ifstream f(err);
    out.errors.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    fs::remove(err);
    return out;
}

}  // namespace

TEST(Options, NumbersAreTakenOnlyWhenTheyMeanSomething) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // a part of the message; empty: accepted
    };
    // Rows come in pairs around a bound where they can: 86400 is accepted and 86401 is not.
    // 18446744073709551615 is the largest unsigned 64-bit value, so the next number must be
    // refused instead of wrapping to 0. 1e300 fits a double but breaks the bound, while 1e999 does
    // not even fit. Rows with an option and no value make the parser meet the end of the
    // arguments.
    const Case cases[] = {
        {{"--seconds", "2.5"}, ""},
        {{"--seconds", "0"}, ""},
        {{"--seconds", "86400"}, ""},
        {{"--seconds", "86401"}, "--seconds needs a number of seconds from 0 to 86400, not '86401'"},
        {{"--seconds", "inf"}, "not 'inf'"},
        {{"--seconds", "nan"}, "not 'nan'"},
        {{"--seconds", "1e300"}, "not '1e300'"},
        {{"--seconds", "1e999"}, "not '1e999'"},
        {{"--seconds", "1e17"}, "not '1e17'"},
        {{"--seconds", "-1"}, "not '-1'"},
        {{"--seconds", ""}, "not ''"},
        {{"--seconds", "3s"}, "not '3s'"},
        {{"--seconds"}, "--seconds needs a number of seconds"},
        {{"--seed", "42"}, ""},
        {{"--seed", "18446744073709551615"}, ""},
        {{"--seed", "99999999999999999999"}, "--seed needs a whole number from 0 to 18446744073709551615, not '99999999999999999999'"},
        {{"--seed", "18446744073709551616"}, "not '18446744073709551616'"},
        {{"--seed", "nan"}, "not 'nan'"},
        {{"--seed", "1.5"}, "not '1.5'"},
        {{"--seed", "-1"}, "not '-1'"},
        {{"--seed", "+7"}, "not '+7'"},
        {{"--seed", "1e3"}, "not '1e3'"},
        {{"--ads-fill", "0.5"}, ""},
        {{"--ads-fill", "1.5"}, "--ads-fill needs a share from 0 to 1, not '1.5'"},
        {{"--ads-show-fail", "nan"}, "not 'nan'"},
        {{"--ads-latency", "2"}, ""},
        {{"--ads-latency", "600"}, ""},  // the longest the ad network takes
        {{"--ads-latency", "601"}, "--ads-latency needs a number of seconds from 0 to 600, not '601'"},
        {{"--ads-latency", "3600"}, "not '3600'"},
        {{"--ads-latency"}, "--ads-latency needs a number of seconds"},
        {{"--seed"}, "--seed needs a whole number"},
        {{"--autoplay-mode"}, "--autoplay-mode needs a mode name"},
        {{"--headless", "--data-dir"}, "--data-dir needs a folder"},
        {{"--ads-latency", "inf"}, "--ads-latency needs a number of seconds from 0 to 600, not 'inf'"},
        // Plain decimals only: no hexadecimal, no leading blanks or signs, no bare point.
        {{"--seconds", "0x10"}, "not '0x10'"},
        {{"--seconds", " 5"}, "not ' 5'"},
        {{"--seconds", "+5"}, "not '+5'"},
        {{"--seconds", "."}, "not '.'"},
        {{"--seconds", "5."}, ""},
        {{"--seconds", ".5"}, ""},
        {{"--seconds", "1e3"}, ""},
        {{"--seconds", "1e"}, "not '1e'"},
        {{"--ads-fill", "0x1p-1"}, "not '0x1p-1'"},
        {{"--ads-fill", "-0"}, "not '-0'"},
        // Names and paths are never empty.
        {{"--scene", ""}, "--scene needs a scene name of 1 to 4096 characters"},
        {{"--record", ""}, "--record needs a file name"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--replay", ""}, "--replay needs a file name"},
        {{"--autoplay-mode", ""}, "unknown mode"},
        {{"--scene", std::string(4097, 'a')}, "--scene needs a scene name of 1 to 4096 characters"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = parse(c.args, error);
        std::string shown;
        for (auto& a : c.args) shown += a + " ";
        if (*c.error == '\0') {
            EXPECT_TRUE(o.has_value()) << shown << error;
        } else {
            EXPECT_FALSE(o.has_value()) << shown;
            // Looks for a part of the message, so most rows can give just its ending, such as "not
            // '3s'".
            EXPECT_NE(error.find(c.error), std::string::npos) << shown << "gave: " << error;
        }
    }
    std::string error;
    // The table shows only that values are accepted; this checks that they arrive unchanged. A
    // double cannot hold 18446744073709551615 exactly, so the seed would come out different if it
    // were read as one.
    auto o = parse({"--seed", "18446744073709551615", "--seconds", "2.5", "--ads-fill", "0.5"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->seed, 18446744073709551615ull);
    EXPECT_TRUE(o->seedGiven);
    EXPECT_DOUBLE_EQ(o->seconds, 2.5);
    EXPECT_DOUBLE_EQ(*o->adsFillRate, 0.5);
}

TEST(Options, OutputsMustBeFilesInFoldersThatExist) {
    fs::path dir = fs::temp_directory_path() / ("cs_outputs_" + std::to_string(getpid()));
    fs::create_directories(dir);
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--record", (dir / "run.tape").string()}, ""},
        {{"--record", dir.string()}, "is a folder, not a file"},
        {{"--record", (dir / "missing" / "run.tape").string()}, "no folder"},
        {{"--screenshot", dir.string()}, "is a folder, not a file"},
        {{"--screenshot", "shot.png"}, ""},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = parse(c.args, error);
        // Parsing accepts each row, even those that name a folder; it is checkOutputPaths that
        // turns them down. Without options there would be nothing to check, hence the assertion.
        ASSERT_TRUE(o) << error;
        // The result must be true exactly when the row expects no message.
        EXPECT_EQ(checkOutputPaths(*o, error), *c.error == '\0') << c.args[1];
        if (*c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    fs::remove_all(dir);
}

TEST(Options, TheGameEndsWithCodeTwoAndAMessageOnABadValue) {
    fs::path dir = fs::temp_directory_path() / ("cs_game_outputs_" + std::to_string(getpid()));
    fs::create_directories(dir);
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    // Scene names are case-sensitive: "splash" is refused although Splash is a scene. On Linux,
    // /dev/full can be opened but fails on writing with "no space left", so its rows exercise the
    // write itself and not the path check.
    const Case cases[] = {
        {{"--headless", "--seconds", "inf"}, 2, "--seconds needs a number of seconds"},
        {{"--headless", "--seconds", "1e17"}, 2, "not '1e17'"},
        {{"--headless", "--seed", "1.5"}, 2, "--seed needs a whole number"},
        {{"--headless", "--seconds", "0.1", "--record", dir.string()}, 2, "is a folder, not a file"},
        {{"--headless", "--seconds", "0.1", "--record", (dir / "run.tape").string()}, 0, ""},
        {{"--headless", "--seconds", "0.1", "--scene", "NoSuchScene"}, 2, "--scene: 'NoSuchScene' is not a scene of the game"},
        {{"--headless", "--seconds", "0.1", "--scene", "splash"}, 2, "'splash' is not a scene of the game"},
        {{"--headless", "--seconds", "0.1", "--scene", "MainMenu"}, 0, ""},
        {{"--replay", ""}, 2, "--replay needs a file name"},
        {{"--headless", "--seconds", "0x10"}, 2, "not '0x10'"},
        // Every write that fails is said, and ends the run with code 2.
        {{"--headless", "--seconds", "0.2", "--record", "/dev/full"}, 2, "--record: cannot write /dev/full: No space left on device"},
        {{"--headless", "--seconds", "0.2", "--screenshot", "/dev/full"}, 2, "--screenshot: cannot write /dev/full"},
    };
    for (const Case& c : cases) {
        Ended e = runGame(c.args);
        EXPECT_EQ(e.code, c.code) << c.args.back() << ": " << e.errors;
        // A successful run must leave standard error empty, so a stray warning fails the row as
        // well.
        if (c.code == 0) {
            EXPECT_EQ(e.errors, "") << c.args.back();
        }
        if (*c.message) {
            EXPECT_NE(e.errors.find(c.message), std::string::npos) << e.errors;
        }
    }
    // The accepted --record row must really have written its tape, so the folder is removed only
    // after this check.
    EXPECT_TRUE(fs::exists(dir / "run.tape"));
    fs::remove_all(dir);
}

// Every bound the command line enforces is the one --help shows.
TEST(Options, TheHelpListsEveryBound) {
    const std::string help = usageText();
    // The strings are matched with their exact spacing, so a change to the help's layout has to be
    // made here too. The frame bound equals the seconds bound at 60 steps a second: 86400 * 60 =
    // 5184000.
    for (const char* bound : {"--seconds N            simulated seconds to run, 0 to 86400",
                              "0 to 18446744073709551615", "--ads-latency S        ad load latency in seconds, 0 to 600",
                              "--ads-fill R           ad fill rate, 0 to 1", "share of ad shows that fail, 0 to 1",
                              "not empty and at most 4096 characters", "at most 64 MB in lines of at most 200 characters",
                              "FRAME 0 to 5184000", "X and Y from -100000 to 100000", "Splash, MainMenu, 1_MainMenu"})
        EXPECT_NE(help.find(bound), std::string::npos) << bound;
    std::string error;
    // 1e300 is outside the range of the four decimal options and is not in the whole-number form
    // that --seed takes, so one value serves for them all.
    for (const char* option : {"--seconds", "--ads-latency", "--ads-fill", "--ads-show-fail", "--seed"}) {
        EXPECT_FALSE(parse({option, "1e300"}, error)) << option;
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}
