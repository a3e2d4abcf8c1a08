/*
 * Turns the command line into an Options value and checks the paths a run will write to.
 * parseOptions walks the arguments once from left to right, so a later repeat of an option
 * replaces the earlier value, and it stops at the first bad one with a message in error. Rules
 * that involve two options are applied after the walk, when their order no longer matters.
 * checkOutputPaths works on the finished Options; it asks the file system but creates nothing.
 */
#include "app/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/driver/ModeDrivers.h"

namespace cs::app {

const char* usageText() {
    // Built once and kept for the life of the program, so the returned pointer stays valid.
    static const std::string text = std::string("Usage: casestudio [options]\n"
           "  --help                 show this help and exit\n"
           "  --version              print the version and exit\n"
           "  --headless             run without a window (log lines go to standard output)\n"
           "  --seconds N            simulated seconds to run, 0 to 86400 (headless default: 10)\n"
           "  --screenshot PATH      write a PNG of the last frame\n"
           "  --seed N               seed of the game's random source\n"
           "  --data-dir DIR         folder of the saved settings (headless default: in memory)\n"
           "  --scene NAME           start in this scene instead of the splash\n"
           "  --record FILE          record the pointer input of this session\n"
           "  --replay FILE          replay recorded pointer input (headless)\n"
           "  --autoplay             let a driver play the game through the pointer\n"
           "  --autoplay-mode NAME   autoplay only this mode: ") + app::modeIdList() + "\n" +
           "  --dump-settings        print the stored keys and values and exit\n"
           "  --ads-latency S        ad load latency in seconds, 0 to 3600\n"
           "  --ads-fill R           ad fill rate, 0 to 1\n"
           "  --ads-show-fail R      share of ad shows that fail, 0 to 1\n"
           "  --ads-offline          ad requests fail as if offline\n"
           "  --offline              the device reports no network\n"
           "  --stats                print frame times, the slowest frames, peak memory and the\n"
           "                         start time at exit\n"
           "In the window: Escape goes back, F11 switches full screen.\n";
    return text.c_str();
}

namespace {

// A number of seconds or a share: a finite decimal number within [lo, hi].
bool parseReal(const char* s, double lo, double hi, double& out) {
    // Without this an empty argument would pass as 0: strtod converts nothing and leaves end on
    // the closing zero byte.
    if (!*s) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtod(s, &end);
    // The whole text must be the number, so 5s is refused; inf and nan are read by strtod and fall
    // at isfinite. out is written even when the answer is false.
    return errno != ERANGE && *end == '\0' && std::isfinite(out) && out >= lo && out <= hi;
}

// A whole number: decimal digits only, within 64 bits.
bool parseWhole(const char* s, uint64_t& out) {
    if (!*s) return false;
    // strtoull takes a sign and would turn -1 into 18446744073709551615, so anything but digits is
    // refused first.
    for (const char* p = s; *p; ++p)
        if (*p < '0' || *p > '9') return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(s, &end, 10);
    // One past the top, 18446744073709551616, is all digits and is caught here by ERANGE.
    if (errno == ERANGE || *end != '\0') return false;
    out = v;
    return true;
}

struct RealOption {
    const char* name;
    double lo, hi;
    const char* what;  // for the message
};
// The options that take a real number, with the values they accept.
const RealOption kRealOptions[] = {
    {"--seconds", 0, kMaxSeconds, "a number of seconds from 0 to 86400"},
    {"--ads-latency", 0, kMaxAdLatency, "a number of seconds from 0 to 3600"},
    {"--ads-fill", 0, 1, "a share from 0 to 1"},
    {"--ads-show-fail", 0, 1, "a share from 0 to 1"},
};

const RealOption* realOption(const std::string& name) {
    for (const RealOption& o : kRealOptions)
        if (name == o.name) return &o;
    return nullptr;
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value, whatever it looks like, and moves i past
        // it so the loop does not read it as an option: in --seed --headless the seed gets the
        // text --headless and is refused. At the end of the line it fills error and returns null.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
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
            double d = 0;
            if (!parseReal(v, r->lo, r->hi, d)) {
                error = a + " needs " + r->what + ", not '" + v + "'";
                return std::nullopt;
            }
            // The last branch takes whatever is left of kRealOptions, now --ads-show-fail; a new
            // entry in the table needs a branch of its own before it.
            if (a == "--seconds") o.seconds = d;
            else if (a == "--ads-latency") o.adsLatency = d;
            else if (a == "--ads-fill") o.adsFillRate = d;
            else o.adsShowFailRate = d;
        } else if (a == "--seed") {
            const char* v = value("a whole number");
            if (!v) return std::nullopt;
            if (!parseWhole(v, o.seed)) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (a == "--screenshot" || a == "--data-dir" || a == "--scene" || a == "--record" || a == "--replay") {
            const char* v = value("a value");
            if (!v) return std::nullopt;
            if (a == "--screenshot") o.screenshot = v;
            else if (a == "--data-dir") o.dataDir = v;
            else if (a == "--scene") o.scene = v;
            else if (a == "--record") o.recordFile = v;
            else o.replayFile = v;
        } else if (a == "--dump-settings") o.dumpSettings = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--autoplay-mode") {
            const char* v = value("a mode name");
            if (!v || !parseAutoplayMode(v, error)) return std::nullopt;
            o.autoplayMode = v;
            // Naming a mode is enough to turn autoplay on.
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
    if (!o.replayFile.empty()) o.headless = true;  // a replay is always headless
    if (!o.replayFile.empty() && !o.recordFile.empty()) {
        error = "--record and --replay cannot be combined";
        return std::nullopt;
    }
    return o;
}

// An output that was not asked for has an empty path and is skipped; the first bad one ends the
// check, so error names one path only.
bool checkOutputPaths(const Options& o, std::string& error) {
    namespace fs = std::filesystem;
    struct Output {
        const char* option;
        const std::string& path;
    };
    for (const Output& out : {Output{"--record", o.recordFile}, Output{"--screenshot", o.screenshot}}) {
        if (out.path.empty()) continue;
        // With an error code the queries report a failure as not a folder instead of throwing.
        std::error_code ec;
        fs::path p(out.path);
        // A bare name such as shot.png has no parent path and goes to the current folder;
        // out/shot.png needs the folder out.
        fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
        if (fs::is_directory(p, ec)) error = std::string(out.option) + ": " + out.path + " is a folder, not a file";
        else if (!fs::is_directory(folder, ec)) error = std::string(out.option) + ": no folder " + folder.string();
        else continue;
        return false;
    }
    return true;
}

}  // namespace cs::app
