#include "app/Options.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/driver/ModeDrivers.h"

namespace cs::app {

const char* usageText() {
    static const std::string text = std::string("Usage: casestudio [options]\n"
           "  --help                 show this help and exit\n"
           "  --version              print the version and exit\n"
           "  --headless             run without a window (log lines go to standard output)\n"
           "  --seconds N            simulated seconds to run (headless default: 10)\n"
           "  --screenshot PATH      write a PNG of the last frame\n"
           "  --seed N               seed of the game's random source\n"
           "  --data-dir DIR         folder of the saved settings (headless default: in memory)\n"
           "  --scene NAME           start in this scene instead of the splash\n"
           "  --record FILE          record the pointer input of this session\n"
           "  --replay FILE          replay recorded pointer input (headless)\n"
           "  --autoplay             let a driver play the game through the pointer\n"
           "  --autoplay-mode NAME   autoplay only this mode: ") + app::modeIdList() + "\n" +
           "  --dump-settings        print the stored keys and values and exit\n"
           "  --ads-latency S        ad load latency in seconds\n"
           "  --ads-fill R           ad fill rate, 0 to 1\n"
           "  --ads-show-fail R      share of ad shows that fail, 0 to 1\n"
           "  --ads-offline          ad requests fail as if offline\n"
           "  --offline              the device reports no network\n"
           "In the window: Escape goes back, F11 switches full screen.\n";
    return text.c_str();
}

namespace {
bool parseNumber(const char* s, double& out) {
    char* end = nullptr;
    out = std::strtod(s, &end);
    return end && *end == '\0' && end != s;
}
}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = a + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        auto number = [&](double& out) -> bool {
            const char* v = value("a number");
            if (!v) return false;
            if (!parseNumber(v, out)) {
                error = a + ": not a number: " + v;
                return false;
            }
            return true;
        };
        double d = 0;
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--seconds") {
            if (!number(d) || d < 0) { if (error.empty()) error = "--seconds must be 0 or more"; return std::nullopt; }
            o.seconds = d;
        } else if (a == "--seed") {
            if (!number(d) || d < 0) { if (error.empty()) error = "--seed must be a whole number"; return std::nullopt; }
            o.seed = static_cast<uint64_t>(d);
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
            o.autoplay = true;
        }
        else if (a == "--ads-offline") o.adsOffline = true;
        else if (a == "--offline") o.offline = true;
        else if (a == "--ads-latency" || a == "--ads-fill" || a == "--ads-show-fail") {
            if (!number(d) || d < 0) { if (error.empty()) error = a + " must be 0 or more"; return std::nullopt; }
            if (a == "--ads-latency") o.adsLatency = d;
            else if (a == "--ads-fill") o.adsFillRate = d;
            else o.adsShowFailRate = d;
        } else {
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

}  // namespace cs::app
