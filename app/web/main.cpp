// The game in a browser page: the engine on the web backend, the scenes of the game, and the
// browser's frame loop. The page (index.html, page.js) has loaded the pictures, sounds and fonts
// before this runs.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <memory>

#include "app/web/PageHook.h"
#include "content/Scenes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/web/LocalStorageSlot.h"
#include "engine/web/WebApp.h"
#include "engine/web/WebAudio.h"
#include "engine/web/WebPlatform.h"
#include "engine/web/WebShelf.h"

namespace {

// `--seed N` from the page's address (page.js); the clock otherwise.
uint64_t seedFrom(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--seed") return std::strtoull(argv[i + 1], nullptr, 10);
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char** argv) {
    cs::EngineConfig cfg;
    cfg.seed = seedFrom(argc, argv);
    cfg.settings = cs::SettingsStore::openFile(cs::web::LocalStorageSlot::kDefaultKey);
    cfg.platform = std::make_unique<cs::web::WebPlatform>();
    cfg.audio = std::make_unique<cs::web::WebAudio>();
    cfg.pictures = std::make_unique<cs::web::WebShelf>();
    // The engine and the page's loop live as long as the page: nothing after main ends them.
    auto* engine = new cs::Engine(std::move(cfg));
    auto print = [](const cs::LogLine& line) {
        std::FILE* to = line.level == cs::LogLevel::Error ? stderr : stdout;
        std::fputs((cs::formatLogLine(line) + "\n").c_str(), to);
    };
    // What the engine said while it was made (a damaged save found when the store opened) is
    // printed too.
    for (const cs::LogLine& line : engine->log().lines()) print(line);
    engine->log().setSink(print);
    cs::app::answerPageFor(*engine);
    cs::content::registerScenes(engine->scenes());
    auto* app = new cs::web::WebApp(*engine);
    if (!app->ok()) return 1;
    engine->scenes().loadNow(cs::content::kFirstScene);
    app->start();
    return 0;
}
