/*
 * Turns the command line into an Options value and builds the help text. parseOptions walks the
 * arguments once from left to right, finds number and text options through two tables, and stops
 * at the first bad argument with a message in `error`. The tables carry the wording of those
 * messages as well as the bounds, so a check and its message stay together. checkOutputPaths is a
 * separate step that asks the file system about the files to be written, which needs the finished
 * Options.
 */
#include "app/Options.h"

#include <filesystem>
#include <string>

#include "app/driver/InputTape.h"
#include "app/driver/ModeDrivers.h"
#include "app/driver/NumberText.h"
#include "content/modes/ModeTable.h"
#include "game/shell/SceneNames.h"
#include "sdk/ads/AdNetworkConfig.h"

namespace cs::app {

namespace {

// The options that take a real number, with the values they accept: each bound is written here
// once, checked here once and shown by --help from here.
struct RealOption {
    const char* name;
    double lo, hi;
    const char* what;  // for the message and the help
};
// A new row also needs its own branch in parseOptions: the last else there stores any remaining
// row as the ad show failure rate.
const RealOption kRealOptions[] = {
    {"--seconds", 0, kMaxSeconds, "a number of seconds from 0 to 86400"},
    {"--ads-latency", 0, kMaxAdLatency, "a number of seconds from 0 to 600"},
    {"--ads-fill", 0, 1, "a share from 0 to 1"},
    {"--ads-show-fail", 0, 1, "a share from 0 to 1"},
};
// Both constants are written by hand, so the build stops if one of them moves without the other.
static_assert(kMaxAdLatency == ads::AdNetworkConfig::kMaxLoadLatency, "the ad layer takes the same latencies");

// Null means the name is not an option of this table; parseOptions uses that to go on to its next
// branch.
const RealOption* realOption(const std::string& name) {
    for (const RealOption& o : kRealOptions)
        if (name == o.name) return &o;
    return nullptr;
}

// The options that take a name or a path: never empty, never longer than a path can be.
struct TextOption {
    const char* name;
    // Points at the Options member to fill, so a single branch of parseOptions stores every text
    // option and a new one needs only a row in the table.
    std::string Options::*field;
    const char* what;
};
const TextOption kTextOptions[] = {
    {"--screenshot", &Options::screenshot, "a file name"},
    {"--data-dir", &Options::dataDir, "a folder"},
    {"--scene", &Options::scene, "a scene name"},
    {"--record", &Options::recordFile, "a file name"},
    {"--replay", &Options::replayFile, "a file name"},
};
// The help and the message in parseOptions spell this number out as 4096, so all three change
// together.
constexpr size_t kMaxText = 4096;

const TextOption* textOption(const std::string& name) {
    for (const TextOption& o : kTextOptions)
        if (name == o.name) return &o;
    return nullptr;
}

}  // namespace

std::string sceneList() {
    std::string list = std::string(scenes::kSplash) + ", " + scenes::kMainMenu + ", " + scenes::kMainMenuHome + ", " +
                       scenes::kModeSelection;
    // The mode scenes come from the mode table, so a new row there appears in the help without a
    // change here.
    for (const content::ModeRow& row : content::modeRows()) list += std::string(", ") + row.scene;
    return list + ", " + scenes::kConsentSceneDefault;
}

namespace {
// A list for the help's right column: wrapped to the terminal's 80 columns under the column.
std::string wrapped(const std::string& list) {
    // 25 blanks reach the column where the descriptions in usageText start; the two have to stay
    // equal.
    const std::string indent(25, ' ');
    std::string out, line = indent;
    size_t at = 0;
    while (at < list.size()) {
        size_t next = list.find(' ', at);
        // Each word keeps the blank after it, so words can be joined as they are. The last word
        // has none and runs to the end of the list.
        std::string word = list.substr(at, next == std::string::npos ? std::string::npos : next - at + 1);
        at = next == std::string::npos ? list.size() : next + 1;
        // The trailing blank counts towards the width: on a line of 70 characters a word of 9 plus
        // its blank makes 80 and stays, while one of 10 plus its blank makes 81 and moves to the
        // next line.
        if (line.size() + word.size() > 80) {
            // Cuts the blank left after the last word. On a line that is still only indent,
            // find_last_not_of gives npos, npos + 1 wraps to 0, and an empty line is written.
            out += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
            line = indent;
        }
        line += word;
    }
    return out + line + "\n";
}
}  // namespace

const char* usageText() {
    // Static, so the text is built on the first call only and the returned pointer stays valid
    // after the function returns.
    static const std::string text = std::string("Usage: casestudio [options]\n"
           "  --help                 show this help and exit\n"
           "  --version              print the version and exit\n"
           "  --headless             run without a window (log lines go to standard output)\n"
           "  --seconds N            simulated seconds to run, 0 to 86400 (headless default: 10)\n"
           "  --screenshot PATH      write a PNG of the last frame (a file in a folder that exists)\n"
           "  --seed N               seed of the game's random source, 0 to 18446744073709551615\n"
           "  --data-dir DIR         folder of the saved settings, made if missing (headless\n"
           "                         default: in memory)\n"
           "  --scene NAME           start in this scene instead of the splash, one of:\n") + wrapped(sceneList()) +
           "  --record FILE          record the pointer input of this session (a file in a folder\n"
           "                         that exists)\n"
           "  --replay FILE          replay recorded pointer input (headless; see below)\n"
           "  --autoplay             let a driver play the game through the pointer\n"
           "  --autoplay-mode NAME   autoplay only this mode: " + app::modeIdList() + "\n" +
           "  --dump-settings        print the stored keys and values and exit\n"
           "  --ads-latency S        ad load latency in seconds, 0 to 600\n"
           "  --ads-fill R           ad fill rate, 0 to 1\n"
           "  --ads-show-fail R      share of ad shows that fail, 0 to 1\n"
           "  --ads-offline          ad requests fail as if offline\n"
           "  --offline              the device reports no network\n"
           "  --stats                print frame times, the slowest frames, peak memory and the\n"
           "                         start time at exit\n"
           "Names and paths are not empty and at most 4096 characters. Numbers are plain decimal.\n"
           "A recorded input file is at most " + std::to_string(InputTape::kMaxBytes / (1024 * 1024)) +
           " MB in lines of at most " + std::to_string(InputTape::kMaxLine) + " characters:\n"
           "  casestudio-input 1 seed N scene NAME   (N and NAME as for --seed and --scene)\n"
           "  FRAME KIND X Y                         FRAME 0 to " + std::to_string(InputTape::kMaxFrame) +
           ", KIND D, M, U or B,\n"
           "                                         X and Y from " + std::to_string(static_cast<int>(-InputTape::kMaxCoordinate)) +
           " to " + std::to_string(static_cast<int>(InputTape::kMaxCoordinate)) + "\n" +
           "Exit status: 0 done, 1 no window or pictures, 2 a bad option, file or failed write.\n"
           "In the window: Escape goes back, F11 switches full screen.\n";
    return text.c_str();
}

// An option given twice keeps its last value. --help and --version only set a flag, so a bad
// argument after them still fails the whole parse.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the option and moves `i` onto it, so the loop does not read it
        // again as an option. The value is taken whatever it looks like: in "--scene --stats" the
        // scene name is "--stats". At the end of the line it fills `error` and returns null.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc || !argv[i + 1]) {
                error = a + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (const RealOption* r = realOption(a)) {
            const char* v = value(r->what);
            if (!v) return std::nullopt;
            // The bounds come from the table row, so "--ads-fill 1.5" is refused here with the
            // row's own wording, "a share from 0 to 1".
            std::optional<double> d = decimalNumber(v, r->lo, r->hi);
            if (!d) {
                error = a + " needs " + r->what + ", not '" + v + "'";
                return std::nullopt;
            }
            if (a == "--seconds") o.seconds = *d;
            else if (a == "--ads-latency") o.adsLatency = *d;
            else if (a == "--ads-fill") o.adsFillRate = *d;
            else o.adsShowFailRate = *d;
        } else if (a == "--seed") {
            const char* v = value("a whole number");
            if (!v) return std::nullopt;
            std::optional<uint64_t> seed = wholeNumber(v, 0, UINT64_MAX);
            if (!seed) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.seed = *seed;
            // Tells an explicit "--seed 0" from no seed at all, since the seed itself is 0 in both
            // cases.
            o.seedGiven = true;
        } else if (const TextOption* t = textOption(a)) {
            const char* v = value(t->what);
            if (!v) return std::nullopt;
            const std::string text = v;
            // A shell passes "" as a real argument, so value() succeeds and the empty text has to
            // be caught here.
            if (text.empty() || text.size() > kMaxText) {
                error = a + " needs " + t->what + " of 1 to 4096 characters";
                return std::nullopt;
            }
            o.*(t->field) = text;
        } else if (a == "--dump-settings") o.dumpSettings = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--autoplay-mode") {
            const char* v = value("a mode name");
            if (!v || !parseAutoplayMode(v, error)) return std::nullopt;
            o.autoplayMode = v;
            // Naming a mode switches autoplay on, so --autoplay is not needed beside it.
            o.autoplay = true;
        }
        else if (a == "--ads-offline") o.adsOffline = true;
        else if (a == "--offline") o.offline = true;
        else if (a == "--stats") o.stats = true;
        else {
            error = "unknown option: " + a;
            return std::nullopt;
        }
    }
    // Done after the loop, so the result does not depend on where --replay stands among the
    // arguments.
    if (!o.replayFile.empty()) o.headless = true;  // a replay is always headless
    if (!o.replayFile.empty() && !o.recordFile.empty()) {
        error = "--record and --replay cannot be combined";
        return std::nullopt;
    }
    return o;
}

// Checks --record before --screenshot and reports only the first that fails. It creates nothing,
// and an option that was not given passes.
bool checkOutputPaths(const Options& o, std::string& error) {
    namespace fs = std::filesystem;
    struct Output {
        const char* option;
        // A reference into `o`, which outlives the loop, so no path is copied.
        const std::string& path;
    };
    for (const Output& out : {Output{"--record", o.recordFile}, Output{"--screenshot", o.screenshot}}) {
        if (out.path.empty()) continue;
        std::error_code ec;
        fs::path p(out.path);
        // A bare "shot.png" has an empty parent path, which is_directory would not accept, so it
        // stands for the current folder; "out/shot.png" gives "out".
        fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
        // With `ec` passed, a path that cannot be looked up counts as no folder instead of
        // throwing.
        if (fs::is_directory(p, ec)) error = std::string(out.option) + ": " + out.path + " is a folder, not a file";
        else if (!fs::is_directory(folder, ec)) error = std::string(out.option) + ": no folder " + folder.string();
        else continue;
        return false;
    }
    return true;
}

}  // namespace cs::app
