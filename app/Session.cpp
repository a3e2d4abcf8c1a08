/*
 * Turns the command-line options into a configured engine, steps it through frames and writes out
 * what the run was asked to keep. The constructor does the setup, then one of the run methods
 * loads the first scene and drives the loop. Around each headless step, one hook queues replayed
 * input beforehand and another handles stop signals, upkeep and recording afterwards; the window
 * loop is handed the same two hooks. The input tape serves both directions: it supplies the seed,
 * scene and events of a replay, and collects them for a recording.
 */
#include "app/Session.h"

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <string>

#include "app/driver/Autoplay.h"
#include "content/modes/ModeTable.h"
#include "app/Backends.h"
#include "app/DataDirs.h"
#include "app/StopSignals.h"
#include "app/WindowSide.h"
#include "content/Scenes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SettingsFileSlot.h"
#include "sdk/analytics/Recorder.h"

namespace cs::app {

namespace {

constexpr float kFrame = 1.f / 60.f;

// Empty when the window module cannot be loaded; the constructor then skips the settings file and
// the gallery folder.
std::string defaultDataDir() {
    const WindowSide* side = windowSide();
    return side ? side->prefPath("CaseStudio", "CaseStudio") : "";
}

uint64_t clockSeed() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

// The tape is read first because it can supply the seed and the starting scene. The configuration
// must be complete before the engine is built, since it is moved into it.
Session::Session(const Options& options) : options_(options) {
    catchStopSignals();
    if (!options_.replayFile.empty()) {
        std::string error;
        if (InputTape::load(options_.replayFile, tape_, error)) {
            replaying_ = true;
            // The command line wins over the tape, so a recording can be replayed with another
            // seed or from another scene.
            if (!options_.seedGiven) options_.seed = tape_.seed;
            if (options_.scene.empty()) options_.scene = tape_.scene;
        } else {
            std::fprintf(stderr, "casestudio: --replay: %s\n", error.c_str());
        }
    }
    // In a replay options_.seed already holds the tape's seed or the one given; only a run with
    // neither takes the clock. The choice goes back into the tape so that a recording can be
    // repeated with the same seed.
    uint64_t seed = options_.seedGiven || replaying_ ? options_.seed : clockSeed();
    tape_.seed = seed;

    EngineConfig cfg;
    cfg.seed = seed;
    const DataDirs data = findDataDirs();
    if (!data.found)
        std::fprintf(stderr, "casestudio: the game's pictures are not where they belong (%s)\n", data.assets.c_str());
    cfg.assetDir = data.assets;
    cfg.soundDir = data.sounds;
    std::string dataDir = options_.dataDir;
    // The player's saves unless told otherwise; headless runs keep theirs in memory.
    if (dataDir.empty() && (!options_.headless || options_.dumpSettings)) dataDir = defaultDataDir();
    if (!dataDir.empty()) {
        std::error_code made;
        std::filesystem::create_directories(dataDir, made);  // a new folder is fine; an unusable one is logged below
        // File names are appended directly, so "saves" must become "saves/" to give
        // "saves/settings.db".
        if (dataDir.back() != '/') dataDir += '/';
        cfg.settings = openSettingsWrittenBehind(dataDir + "settings.db", &settingsFile_);
        // The pictures of the player's finished cases, beside the saves.
        cfg.pictures = std::make_unique<FolderShelf>(dataDir + "gallery");
    }
    if (options_.headless) {
        // Simulated time: a run of N seconds sees the device clock move by N seconds.
        auto clock = std::make_unique<ManualClock>(std::chrono::system_clock::now());
        // Keep a plain pointer before ownership moves into the configuration; runHeadless advances
        // the clock through it.
        simulatedClock_ = clock.get();
        cfg.clock = std::move(clock);
    }
    if (options_.headless || options_.dumpSettings) {
        auto platform = std::make_unique<HeadlessPlatform>();
        platform->networkUp = !options_.offline;
        cfg.platform = std::move(platform);
    } else {
        cfg.platform = std::make_unique<DesktopPlatform>();
        if (const WindowSide* side = windowSide()) {
            cfg.audio = side->makeDesktopAudio(data.sounds);
            cfg.screenSize = side->windowViewportSize();
        }
    }
    engine_ = std::make_unique<Engine>(std::move(cfg));
    if (options_.offline) engine_->platform().setSimulatedOffline(true);
    // Each line is flushed at once, so what was logged can be read even if the run ends abruptly.
    engine_->log().setSink([](const LogLine& line) {
        std::fputs((formatLogLine(line) + "\n").c_str(), line.level == LogLevel::Error ? stderr : stdout);
        std::fflush(line.level == LogLevel::Error ? stderr : stdout);
    });
    configureAds(*engine_, options_);
    // The usage log sits beside the saves; a run without a data folder keeps it in memory.
    if (!dataDir.empty()) analytics::Recorder::of(*engine_).setFolder(dataDir);
    content::registerScenes(engine_->scenes());
    if (options_.autoplay) Autoplay::attach(*engine_, true, content::modeById(options_.autoplayMode));
    if (options_.stats)
        stats_ = std::make_unique<RunStats>(options_.headless ? "headless: the main thread's time per step"
                                                              : "window: the wall time from one frame shown to the next",
                                            !options_.headless);
}

Session::~Session() = default;

// Events are stored after a step under the count that step reached, but queued before the step,
// hence the + 1: those recorded under frame 7 go in while the counter still reads 6.
void Session::beforeFrame() {
    if (replaying_) {
        auto it = tape_.frames.find(engine_->time().frameCount + 1);
        if (it != tape_.frames.end())
            for (auto& e : it->second) engine_->input().queue(e);
    }
}

// The check for an earlier quit request keeps the message from being logged again on later calls.
void Session::stopIfAsked() {
    if (!stopSignal() || engine_->quitRequested()) return;
    engine_->log().info("Stopping: signal " + std::to_string(stopSignal()) + " asked the game to stop");
    engine_->requestQuit();
}

void Session::afterFrame() {
    stopIfAsked();
    upkeep_.afterFrame(*engine_);
    if (options_.recordFile.empty()) return;
    const auto& events = engine_->input().frameEvents();
    // Frames without input get no entry, which beforeFrame treats as nothing to queue.
    if (!events.empty()) tape_.frames[engine_->time().frameCount] = events;
}

std::string startScene(const Options& o) { return o.scene.empty() ? content::kFirstScene : o.scene; }

// An empty scene passes because startScene replaces it with the game's first one. Call this before
// a run: the run methods overwrite tape_.scene, which the message uses to tell a recorded scene
// from one given by option.
bool Session::checkScene(std::string& error) const {
    if (options_.scene.empty() || engine_->scenes().has(options_.scene)) return true;
    error = (replaying_ && options_.scene == tape_.scene ? options_.replayFile + ": the recorded scene '"
                                                         : std::string("--scene: '")) +
            shownSafely(options_.scene) + "' is not a scene of the game (" + sceneList() + ")";
    return false;
}

int Session::runHeadless() {
    if (!options_.replayFile.empty() && !replaying_) return 2;  // the tape could not be read (said above)
    std::string first = startScene(options_);
    tape_.scene = first;
    engine_->scenes().loadNow(first);
    double seconds = options_.seconds >= 0 ? options_.seconds : 10.0;
    // Adding 0.5 rounds to the nearest frame: 2.51 seconds is 150.6 frames and runs 151. Zero
    // seconds loads the scene but steps nothing.
    int64_t frames = static_cast<int64_t>(seconds * 60 + 0.5);
    for (int64_t i = 0; i < frames && !engine_->quitRequested(); ++i) {
        stopIfAsked();  // a signal between two runs of the loop
        // The loop condition was tested before the signal check, so without this exit one more
        // frame would run.
        if (engine_->quitRequested()) break;
        beforeFrame();
        // Moved before the step so that the frame sees its new time. The division is in whole
        // microseconds, 16666 per frame, so 600 frames add 9.9996 seconds.
        if (simulatedClock_) simulatedClock_->set(simulatedClock_->now() + std::chrono::microseconds(int64_t{1000000} / 60));
        if (stats_) stats_->frameBegins(*engine_);
        const auto start = std::chrono::steady_clock::now();
        engine_->step(kFrame);
        if (stats_) stats_->frameEnds(*engine_, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        afterFrame();
    }
    printStats();
    // An unwritable recording ends the run with code 2 before any screenshot is tried.
    if (!saveRecording()) return 2;
    if (!options_.screenshot.empty() && !writeScreenshot()) return 2;
    return 0;
}

int Session::runWindowed() {
    std::string first = startScene(options_);
    tape_.scene = first;
    engine_->scenes().loadNow(first);
    const WindowSide* side = windowSide();
    if (!side) return 1;  // said why when it was loaded
    // The module owns the loop, so replay, recording and stop signals reach it only through these
    // two callbacks.
    int rc = side->runWindowLoop(*engine_, options_.seconds, [this] { beforeFrame(); }, [this] { afterFrame(); },
                           options_.screenshot, stats_.get());
    printStats();
    // A failed recording replaces the loop's own exit code with 2.
    if (!saveRecording()) return 2;
    return rc;
}

void Session::printStats() {
    if (!stats_) return;
    std::string report = stats_->report();
    if (settingsFile_) {
        // Flush before reading the counters, so that saves still waiting for the writer thread are
        // not left out of the report.
        settingsFile_->flush();
        const SettingsFileSlot::Saves saves = settingsFile_->saves();
        char line[160];
        std::snprintf(line, sizeof line, "settings: %d saves on the writer thread, slowest %.1f ms, %.1f ms in all\n",
                      saves.count, saves.slowestSeconds * 1000, saves.totalSeconds * 1000);
        report += line;
    }
    std::fputs(report.c_str(), stdout);
    std::fflush(stdout);
}

bool Session::saveRecording() {
    std::string why;
    // Without a recording file the first test succeeds and save is never called.
    if (options_.recordFile.empty() || tape_.save(options_.recordFile, why)) return true;
    std::fprintf(stderr, "casestudio: --record: cannot write %s: %s\n", options_.recordFile.c_str(), why.c_str());
    return false;
}

// Loads the window module even in a headless run, and fails when it is unavailable.
bool Session::writeScreenshot() {
    const WindowSide* side = windowSide();
    return side && side->saveOffscreenScreenshot(*engine_, options_.screenshot);
}

int Session::dumpSettings() {
    for (const auto& e : engine_->settings().all()) std::printf("%s (%s) = %s\n", e.key.c_str(), e.type.c_str(), e.value.c_str());
    return 0;
}

}  // namespace cs::app
